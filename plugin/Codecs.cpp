/*
 * Each entry point runs a sizing pass and a filling pass over the input, then labels the string as
 * ASCII or with the caller's encoding; nil passes through.
 */
#include "plugin/Codecs.h"

#include "plugin/Base64.h"
#include "plugin/CodecFrame.h"
#include "plugin/QuotedPrintable.h"
#include "plugin/UrlComponent.h"

using namespace textcodec;

extern "C" {

RTstring EncodeBase64(RTstring data, int32_t lineWrap) {
    // Both passes need the same lineWrap, as the first one's length is all the room the second
    // gets.
    return MarkAsASCII(RunCodec(
        data, [&](const uint8_t*, size_t n) { return Base64EncodedLength(n, lineWrap); },
        [&](const uint8_t* in, size_t n, uint8_t* out, size_t) {
            Base64Encode(in, n, lineWrap, out);
        }));
}

RTstring DecodeBase64(RTstring data, RTobject encoding) {
    // Once DefineEncoding has run, the string built here is released, so only the returned one may
    // be used.
    return ApplyResultEncoding(RunCodec(data, Base64DecodedLength, Base64Decode), encoding);
}

RTstring EncodeQuotedPrintable(RTstring data) {
    return MarkAsASCII(RunPlannedCodec(data, PlanQuotedPrintableEncoding, QuotedPrintableEncode));
}

RTstring DecodeQuotedPrintable(RTstring data, RTobject encoding) {
    return ApplyResultEncoding(
        RunPlannedCodec(data, PlanQuotedPrintableDecoding, QuotedPrintableDecode), encoding);
}

RTstring EncodeURLComponent(RTstring data) {
    return MarkAsASCII(RunCodec(data, UrlComponentEncodedLength, UrlComponentEncode));
}

RTstring DecodeURLComponent(RTstring data, RTobject encoding) {
    // No plan is carried over, so the writing pass works from the input bytes again.
    return ApplyResultEncoding(RunCodec(data, UrlComponentDecodedLength, UrlComponentDecode),
                               encoding);
}

}  // extern "C"
