#pragma once

// Names for the symbol glyphs that texts use and for the user-interface icons that
// Raster::DrawIcon draws from them; assets/font/symbols.txt shows every one.

namespace Glyphs
{
// Repeated, it draws a horizontal rule.
constexpr unsigned char Rule = 0x7F;
constexpr unsigned char PointerArrow = 0x80;
// Hides each character of a password; also marks the start of a streamline.
constexpr unsigned char SmallDiamond = 0x8D;
// The red dot of "REC".
constexpr unsigned char Record = 0x8E;
constexpr unsigned char NextPage = 0x95;
constexpr unsigned char PreviousPage = 0x96;
// Signs: a board with its pointer below, at the side the text hangs from.
constexpr unsigned char SignNoPointer = 0x9D;
constexpr unsigned char SignPointerMiddle = 0x9E;
constexpr unsigned char SignPointerRight = 0x9F;
constexpr unsigned char SignPointerLeft = 0xA0;
constexpr unsigned char SignBoard = 0xA1;
constexpr unsigned char Clock = 0xA6;
constexpr unsigned char Close = 0xAA;
// The vote bubble of a save: borders and fills for its two ends and for each digit,
// and the ten small digits written into it (SmallDigitZero + d).
constexpr unsigned char BubbleBorderLast = 0xAB;
constexpr unsigned char BubbleBorderRight = 0xAC;
constexpr unsigned char BubbleBorderLeft = 0xAD;
constexpr unsigned char BubbleBorderDigit = 0xAE;
constexpr unsigned char SmallDigitZero = 0xAF;
constexpr unsigned char BubbleFillLast = 0xB9;
constexpr unsigned char BubbleFillRight = 0xBA;
constexpr unsigned char BubbleFillLeft = 0xBB;
constexpr unsigned char BubbleFillDigit = 0xBC;
// An unpublished save's padlock: the light part, then the body over it.
constexpr unsigned char PadlockLight = 0xCD;
constexpr unsigned char PadlockBody = 0xCE;
constexpr unsigned char ElementSearch = 0xE5;
constexpr unsigned char Dropper = 0xE6;
constexpr unsigned char FavouriteMark = 0xE8;
} // namespace Glyphs

namespace Icons
{
constexpr int None = 0;
constexpr int Open = 1;
constexpr int Reload = 2;
constexpr int Save = 3;
constexpr int VoteUp = 4;
constexpr int VoteDown = 5;
constexpr int Tags = 6;
constexpr int Erase = 7;
constexpr int Login = 8;
constexpr int RenderOptions = 9;
constexpr int SimulationOptions = 10;
constexpr int Pause = 11;
constexpr int SortByVotes = 12;
constexpr int SortByDate = 13;
constexpr int MyOwn = 14;
constexpr int Favourites = 15;
constexpr int Search = 16;
constexpr int Remove = 17;
constexpr int Add = 18;
constexpr int Bulb = 19;
constexpr int UserName = 20;
constexpr int Password = 21;
constexpr int ClearSearch = 22;
constexpr int Effects = 23;
constexpr int Fire = 24;
constexpr int Glow = 25;
constexpr int Blur = 26;
constexpr int Blob = 27;
constexpr int Basic = 28;
constexpr int AltAir = 29;
constexpr int Pressure = 30;
constexpr int Velocity = 31;
constexpr int Warp = 32;
constexpr int Persistent = 33;
constexpr int Heat = 34;
constexpr int Life = 35;
constexpr int HeatGradient = 36;
constexpr int Count = 36;
} // namespace Icons
