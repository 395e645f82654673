#pragma once

/* The boundary between the runtime and a plug-in library, in C so that a plug-in written in either
 * language, and any host that follows this header, speak the same thing (x86-64 Linux, C calling
 * convention). A plug-in includes this header and nothing else of the runtime. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RTstringStruct* RTstring; /* a runtime string; NULL is the nil string */
typedef struct RTobjectStruct* RTobject; /* any runtime object; NULL is nil */

/* Looks a runtime operation up by its exact name; NULL when the runtime has none of that name. */
typedef void* (*RTResolver)(const char* name);

/* One global method that a plug-in adds to the runtime. */
typedef struct {
    void (*function)(void);  /* the method's C function, cast to this type */
    void (*setter)(void);    /* NULL for a global method */
    const char* declaration; /* e.g. "Name(a As String, n As Integer = 76) As String" */
    uint32_t flags;
    uint32_t attributeCount;
    const void* attributes; /* NULL when attributeCount is 0 */
} RTmethodDefinition;

/* What the runtime's operations look like once a plug-in has resolved them. */
typedef void (*RTRegisterPluginVersionFunction)(int32_t version);
typedef void (*RTRegisterMethodFunction)(const RTmethodDefinition* definition);
/* contents NULL: a new string of byteCount bytes that its creator fills in place through CString
 * before handing it out. Either way the caller receives one reference, or NULL when the runtime
 * cannot make the string. */
typedef RTstring (*RTBuildStringFunction)(const char* contents, int32_t byteCount);
typedef void (*RTLockStringFunction)(RTstring s);           /* +1 reference; NULL ignored */
typedef void (*RTUnlockStringFunction)(RTstring s);         /* -1 reference; NULL ignored */
typedef const char* (*RTStringCStringFunction)(RTstring s); /* the bytes; "" for NULL */
typedef int32_t (*RTStringLengthFunction)(RTstring s);      /* bytes; 0 for NULL */
typedef void (*RTSetStringEncodingFunction)(RTstring s, uint32_t encoding);
/* module NULL: the global methods. NULL when no method has that declaration. */
typedef void* (*RTLoadGlobalMethodFunction)(const char* module, const char* declaration);
/* The runtime's DefineEncoding: a new reference with the bytes of s declared in encoding. */
typedef RTstring (*RTDefineEncodingFunction)(RTstring s, RTobject encoding);

/* The plug-in's entry point, which the runtime finds under this name after loading the library. */
typedef void (*RTPluginMainFunction)(RTResolver resolver);

/* The encoding code that marks a string as ASCII text. */
enum { kRTEncodingASCII = 0x0600 };

/* Exported by every plug-in. */
#define RT_PLUGIN_EXPORT __attribute__((visibility("default")))
RT_PLUGIN_EXPORT void RTPluginMain(RTResolver resolver);
RT_PLUGIN_EXPORT void PluginEntry(void);
RT_PLUGIN_EXPORT extern RTResolver gResolver;

#ifdef __cplusplus
}
#endif
