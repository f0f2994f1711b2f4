// Signed 32-bit arithmetic that wraps around modulo 2^32, as route lengths do.
#pragma once

#include <cstdint>

namespace kantenfuchs {

/// a + b modulo 2^32, read back as a signed number; never undefined behaviour.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// a - b modulo 2^32, read back as a signed number; undoes WrapAdd(a, b) exactly.
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace kantenfuchs
