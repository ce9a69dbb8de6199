// Reading the fuzzer's bytes as the small integers and UTF-16 texts a window can hand over, and
// stopping loudly when a contract is broken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace mireva::fuzz {

// Consumes the bytes from the front. Past the end every integer is 0 and every text empty, so
// any byte string is a complete input.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return size_ ? Take() : 0; }

  std::int16_t Int16() {
    const std::uint16_t low = Byte();
    const std::uint16_t high = Byte();
    return static_cast<std::int16_t>(low | high << 8);
  }

  // One length byte, then that many little-endian code units (fewer when the bytes run out), so
  // a field may hold any code unit at all, lone surrogate halves included.
  std::u16string Field() { return Units(Byte()); }

  // Every code unit that is left.
  std::u16string Rest() { return Units(size_ / 2); }

 private:
  std::uint8_t Take() {
    --size_;
    return *data_++;
  }

  std::u16string Units(std::size_t count) {
    std::u16string text;
    while (text.size() < count && size_ >= 2) {
      const std::uint16_t low = Take();
      const std::uint16_t high = Take();
      text.push_back(static_cast<char16_t>(low | high << 8));
    }
    return text;
  }

  const std::uint8_t* data_;
  std::size_t size_;
};

// Aborts with the broken contract's name, so libFuzzer keeps the input as a crash.
inline void Require(bool holds, const char* contract) {
  if (holds) return;
  std::fprintf(stderr, "contract broken: %s\n", contract);
  std::abort();
}

inline bool IsAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace mireva::fuzz
