# The plug-in's sources, listed so that nothing but these ships in the library: the codecs,
# and the plug-in's frame around them (the host calls, the registration).
set(codec_sources
  Base64.cpp
  Base64Avx2.cpp
  Base64Sse2.cpp
  QuotedPrintable.cpp
  QuotedPrintableDecodeAvx2.cpp
  QuotedPrintableDecodeSse2.cpp
  QuotedPrintableEncodeAvx2.cpp
  QuotedPrintableEncodeSse2.cpp
  UrlComponent.cpp
  UrlComponentAvx2.cpp
  Vectors.cpp
)
set(frame_sources
  CodecFrame.cpp
  Codecs.cpp
  PluginMain.cpp
  RuntimeCalls.cpp)
set(plugin_sources ${codec_sources} ${frame_sources})
