#include "calendar/GlobalObjectId.h"

#include <cstdint>
#include <vector>

#include "addin/AsciiText.h"
#include "win32/nls.h"

namespace {

constexpr std::string_view kByteArrayId = "040000008200E00074C5B7101A82E008";
// Byte array id, instance date, creation time, padding and data size.
constexpr std::size_t kHeaderBytes = 16 + 4 + 8 + 8 + 4;
constexpr std::size_t kSizeAt = kHeaderBytes - 4;
constexpr std::string_view kMarker("vCal-Uid\x01\x00\x00\x00", 12);
constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char upper = AsciiText::Upper(c);
  return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

bool IsHex(std::string_view text) {
  if (text.size() % 2 != 0) return false;
  for (const char c : text)
    if (HexValue(c) < 0) return false;
  return true;
}

std::string HexOf(const std::string& bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0x0F];
  }
  return hex;
}

std::string BytesOf(std::string_view hex) {
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(HexValue(hex[i]) * 16 + HexValue(hex[i + 1]));
  return bytes;
}

// Text from one code page into another, through UTF-16.
std::string Recode(std::string_view text, UINT from, UINT to) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int wideSize = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
  std::vector<WCHAR> wide(static_cast<std::size_t>(wideSize));
  MultiByteToWideChar(from, 0, text.data(), size, wide.data(), wideSize);
  const int narrowSize =
      WideCharToMultiByte(to, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(narrowSize), '\0');
  WideCharToMultiByte(to, 0, wide.data(), wideSize, narrow.data(), narrowSize, nullptr, nullptr);
  return narrow;
}

std::uint32_t SizeAt(const std::string& bytes, std::size_t at) {
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < 4; ++i)
    size |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return size;
}

}  // namespace

bool GlobalObjectId::IsOutlookId(std::string_view uid) {
  return uid.size() >= kHeaderBytes * 2 && IsHex(uid) &&
         AsciiText::IEquals(uid.substr(0, kByteArrayId.size()), kByteArrayId);
}

std::string GlobalObjectId::Encode(std::string_view uid) {
  if (uid.empty()) return std::string();
  if (IsOutlookId(uid)) return AsciiText::Uppercase(std::string(uid));
  const std::string data = std::string(kMarker) + Recode(uid, CP_ACP, CP_UTF8) + '\0';
  std::string header = BytesOf(kByteArrayId);
  header.append(kHeaderBytes - kByteArrayId.size() / 2 - 4, '\0');
  for (std::size_t i = 0; i < 4; ++i) header += static_cast<char>((data.size() >> (8 * i)) & 0xFF);
  return HexOf(header + data);
}

std::string GlobalObjectId::Decode(std::string_view hex) {
  if (!IsOutlookId(hex)) return std::string(hex);
  const std::string bytes = BytesOf(hex);
  const std::uint32_t size = SizeAt(bytes, kSizeAt);
  const std::string_view data = std::string_view(bytes).substr(kHeaderBytes);
  if (size != data.size() || size <= kMarker.size() || data.substr(0, kMarker.size()) != kMarker ||
      data.back() != '\0')
    return std::string(hex);
  const std::string_view uid = data.substr(kMarker.size(), size - kMarker.size() - 1);
  return Recode(uid, CP_UTF8, CP_ACP);
}
