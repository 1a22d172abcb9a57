#pragma once

// Whether this test program runs under AddressSanitizer: gcc says so with a
// macro, clang through __has_feature. Tests that limit the address space skip
// those cases, since the sanitizer reserves far more than any such limit.
#if defined(__SANITIZE_ADDRESS__)
#define SCHRIFTLICH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCHRIFTLICH_ASAN 1
#endif
#endif
