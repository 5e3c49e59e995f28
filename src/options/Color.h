#pragma once

#include <QString>
#include <QtGlobal>

// A colour as a 32-bit value: 0x00BBGGRR for an RGB colour (red in the low
// byte), 0xFF000000 plus the index of a system colour, and the two special
// values clNone and clDefault.
using TColor = quint32;

constexpr TColor RGBToColor(quint8 red, quint8 green, quint8 blue)
{
    return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}
constexpr quint8 ColorRed(TColor color)
{
    return quint8(color & 0xFF);
}
constexpr quint8 ColorGreen(TColor color)
{
    return quint8((color >> 8) & 0xFF);
}
constexpr quint8 ColorBlue(TColor color)
{
    return quint8((color >> 16) & 0xFF);
}

inline constexpr TColor SystemColorBase = 0xFF000000u;
constexpr bool IsSystemColor(TColor color)
{
    return (color & 0xFF000000u) == SystemColorBase;
}
constexpr int SystemColorIndex(TColor color)
{
    return int(color & 0x00FFFFFFu);
}

inline constexpr TColor clBlack = 0x00000000u;
inline constexpr TColor clMaroon = 0x00000080u;
inline constexpr TColor clGreen = 0x00008000u;
inline constexpr TColor clOlive = 0x00008080u;
inline constexpr TColor clNavy = 0x00800000u;
inline constexpr TColor clPurple = 0x00800080u;
inline constexpr TColor clTeal = 0x00808000u;
inline constexpr TColor clGray = 0x00808080u;
inline constexpr TColor clSilver = 0x00C0C0C0u;
inline constexpr TColor clRed = 0x000000FFu;
inline constexpr TColor clLime = 0x0000FF00u;
inline constexpr TColor clYellow = 0x0000FFFFu;
inline constexpr TColor clBlue = 0x00FF0000u;
inline constexpr TColor clFuchsia = 0x00FF00FFu;
inline constexpr TColor clAqua = 0x00FFFF00u;
inline constexpr TColor clWhite = 0x00FFFFFFu;
inline constexpr TColor clMoneyGreen = 0x00C0DCC0u;
inline constexpr TColor clSkyBlue = 0x00F0CAA6u;
inline constexpr TColor clCream = 0x00F0FBFFu;
inline constexpr TColor clMedGray = 0x00A4A0A0u;
inline constexpr TColor clNone = 0x1FFFFFFFu;
inline constexpr TColor clDefault = 0x20000000u;

// System colours: the desktop's colour for a role, resolved when drawn.
inline constexpr TColor clScrollBar = SystemColorBase + 0;
inline constexpr TColor clBackground = SystemColorBase + 1;
inline constexpr TColor clActiveCaption = SystemColorBase + 2;
inline constexpr TColor clInactiveCaption = SystemColorBase + 3;
inline constexpr TColor clMenu = SystemColorBase + 4;
inline constexpr TColor clWindow = SystemColorBase + 5;
inline constexpr TColor clWindowFrame = SystemColorBase + 6;
inline constexpr TColor clMenuText = SystemColorBase + 7;
inline constexpr TColor clWindowText = SystemColorBase + 8;
inline constexpr TColor clCaptionText = SystemColorBase + 9;
inline constexpr TColor clActiveBorder = SystemColorBase + 10;
inline constexpr TColor clInactiveBorder = SystemColorBase + 11;
inline constexpr TColor clAppWorkSpace = SystemColorBase + 12;
inline constexpr TColor clHighlight = SystemColorBase + 13;
inline constexpr TColor clHighlightText = SystemColorBase + 14;
inline constexpr TColor clBtnFace = SystemColorBase + 15;
inline constexpr TColor clBtnShadow = SystemColorBase + 16;
inline constexpr TColor clGrayText = SystemColorBase + 17;
inline constexpr TColor clBtnText = SystemColorBase + 18;
inline constexpr TColor clInactiveCaptionText = SystemColorBase + 19;
inline constexpr TColor clBtnHighlight = SystemColorBase + 20;
inline constexpr TColor cl3DDkShadow = SystemColorBase + 21;
inline constexpr TColor cl3DLight = SystemColorBase + 22;
inline constexpr TColor clInfoText = SystemColorBase + 23;
inline constexpr TColor clInfoBk = SystemColorBase + 24;
inline constexpr TColor clHotLight = SystemColorBase + 26;
inline constexpr TColor clGradientActiveCaption = SystemColorBase + 27;
inline constexpr TColor clGradientInactiveCaption = SystemColorBase + 28;
inline constexpr TColor clMenuHighlight = SystemColorBase + 29;
inline constexpr TColor clMenuBar = SystemColorBase + 30;

// The identifier of a colour ("clWindow"), when it has one.
bool ColorToIdent(TColor color, QString &ident);

// The colour an identifier names, compared without regard to case.
bool IdentToColor(const QString &ident, TColor &color);

// The text of a colour: its identifier, or "$" and eight upper-case
// hexadecimal digits ($00956500).
QString ColorToString(TColor color);

// Reads a colour text: an identifier, or a signed 32-bit integer in decimal
// or in hexadecimal after "$" or "0x". Any other text gives false and leaves
// color alone.
bool TryStringToColor(const QString &text, TColor &color);
