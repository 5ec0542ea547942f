#pragma once
// The one export of libMirvan.so.
//
// Each argument is a text in the reference-counted long-string form (see mirvan/longstring.h):
// a pointer to its first character, or a null pointer for the empty text.

#if defined(__i386__)
// On 32-bit x86 the three arguments come in the registers EAX, EDX and ECX, nothing on the stack.
#define MIRVAN_CALL __attribute__((regparm(3)))
#else
// Elsewhere the platform's own calling convention.
#define MIRVAN_CALL
#endif

#define MIRVAN_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// Opens the job-description editor modally on the job with this title, department and section,
// and returns when the user leaves it. Call it in the thread that runs the host's windows. Adds one
// to each argument's reference count while it runs and gives it back on every way out; never
// writes into the texts. Reports its own failures to the user and never throws.
MIRVAN_EXPORT void MIRVAN_CALL JobDesc(const char* title, const char* department, const char* section);

#ifdef __cplusplus
}
#endif
