#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/String.h"
#include "runtime/core/Value.h"
#include "runtime/plugin_host/PluginHost.h"
#include "runtime/plugin_host/TextEncoding.h"

// Calls into the codec plug-in through the host, loaded once per test program.
namespace codec_calls {

inline rt::PluginHost& Host() {
    static const rt::LoadedPlugin& loaded = rt::PluginHost::shared().load(TEXT_CODEC_PLUGIN_PATH);
    (void)loaded;
    return rt::PluginHost::shared();
}

inline rt::String Bytes(std::string_view bytes) {
    return rt::String(bytes, rt::Encoding::UTF8);
}

inline rt::String Call(const char* method, std::vector<rt::Value> arguments) {
    rt::Value result = Host().call(method, arguments);
    return std::get<rt::String>(result);
}

// The result's bytes as a std::string, so that failures print them.
inline std::string Apply(const char* method, std::string_view input) {
    return Call(method, {rt::Value(Bytes(input))}).str();
}

inline std::string EncodeBase64(std::string_view input, int32_t lineWrap) {
    return Call("EncodeBase64", {rt::Value(Bytes(input)), rt::Value(lineWrap)}).str();
}

inline rt::Value EncodingValue(rt::Encoding code) {
    return rt::Value(rt::Ref<rt::Object>(rt::TextEncoding::make(code)));
}

}  // namespace codec_calls
