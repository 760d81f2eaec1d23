#pragma once

namespace solvance {

/// Whether this build runs under AddressSanitizer, whose shadow memory and
/// quarantine make a process's absolute memory figures meaningless; tests
/// that bound memory compare with a short session instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitized = true;
#else
inline constexpr bool addressSanitized = false;
#endif
#else
inline constexpr bool addressSanitized = false;
#endif

}  // namespace solvance
