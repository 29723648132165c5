#pragma once
// The system's virtual-key codes that controls look at, for code that must not include the
// system headers.
namespace SkinKit::VirtualKey {

constexpr wchar_t kReturn = 0x0D;
constexpr wchar_t kEscape = 0x1B;
constexpr wchar_t kSpace = 0x20;
constexpr wchar_t kPageUp = 0x21;
constexpr wchar_t kPageDown = 0x22;
constexpr wchar_t kEnd = 0x23;
constexpr wchar_t kHome = 0x24;
constexpr wchar_t kLeft = 0x25;
constexpr wchar_t kUp = 0x26;
constexpr wchar_t kRight = 0x27;
constexpr wchar_t kDown = 0x28;
constexpr wchar_t kInsert = 0x2D;
constexpr wchar_t kA = 0x41;
constexpr wchar_t kC = 0x43;
constexpr wchar_t kF4 = 0x73;

}  // namespace SkinKit::VirtualKey
