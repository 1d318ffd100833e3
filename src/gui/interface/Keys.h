#pragma once

// The shell's symbols for the keys that type no text, as the toolkit's key events carry
// them; a printable key arrives as its lower-case character ('1', 'a', '`').
namespace ui::Key
{
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Backquote = '`';
constexpr int Delete = 127;
constexpr int KeypadEnter = 271;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;
constexpr int Home = 278;
constexpr int End = 279;
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightCtrl = 305;
constexpr int LeftCtrl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
} // namespace ui::Key
