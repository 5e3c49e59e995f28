/*
 * Converts shortcuts between their 16-bit form and display text. KeyCodeName is the single source
 * of key names: ShortCutToText puts the modifier prefixes before its result, and TextToShortCut
 * strips them and searches the codes for the name that is left. A name changed there therefore
 * changes both directions, and stored texts with the old name stop matching.
 */
#include "options/ShortCut.h"

namespace {

struct TKeyName
{
    quint8 Code;
    const char16_t *Name;
};

// Keys beyond the digits, letters and function keys, named as on a common
// keyboard.
constexpr TKeyName OtherKeyNames[] = {
    {0x08, u"BkSp"},        {0x09, u"Tab"},     {0x0D, u"Enter"}, {0x13, u"Pause"},
    {0x14, u"Caps Lock"},   {0x1B, u"Esc"},     {0x20, u"Space"}, {0x21, u"PgUp"},
    {0x22, u"PgDn"},        {0x23, u"End"},     {0x24, u"Home"},  {0x25, u"Left"},
    {0x26, u"Up"},          {0x27, u"Right"},   {0x28, u"Down"},  {0x2C, u"Print Screen"},
    {0x2D, u"Ins"},         {0x2E, u"Del"},     {0x6A, u"Num *"}, {0x6B, u"Num +"},
    {0x6D, u"Num -"},       {0x6E, u"Num Del"}, {0x6F, u"Num /"}, {0x90, u"Num Lock"},
    {0x91, u"Scroll Lock"}, {0xBA, u";"},       {0xBB, u"="},     {0xBC, u","},
    {0xBD, u"-"},           {0xBE, u"."},       {0xBF, u"/"},     {0xC0, u"`"},
    {0xDB, u"["},           {0xDC, u"\\"},      {0xDD, u"]"},     {0xDE, u"'"},
};

bool StripPrefix(QStringView &text, QStringView prefix)
{
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    // The view moves on only after a match, so a failed test leaves the text intact for the next
    // prefix.
    text = text.mid(prefix.size());
    return true;
}

} // namespace

QString KeyCodeName(quint8 keyCode)
{
    if (keyCode >= 0x30 && keyCode <= 0x39)
        return QString(QChar(u'0' + (keyCode - 0x30)));
    if (keyCode >= 0x41 && keyCode <= 0x5A)
        return QString(QChar(u'A' + (keyCode - 0x41)));
    if (keyCode >= 0x60 && keyCode <= 0x69)
        return QStringLiteral("Num %1").arg(keyCode - 0x60);
    // 0x70 gives F1 and 0x87 gives F24.
    if (keyCode >= 0x70 && keyCode <= 0x87)
        return QStringLiteral("F%1").arg(keyCode - 0x6F);
    for (const TKeyName &key : OtherKeyNames)
        if (key.Code == keyCode)
            return QString::fromUtf16(key.Name);
    return QString();
}

QString ShortCutToText(TShortCut shortCut)
{
    const QString name = KeyCodeName(quint8(shortCut & 0xFF));
    // A key without a name makes the whole text empty, modifiers included: 0x4000 alone gives no
    // "Ctrl+".
    if (name.isEmpty())
        return QString();
    QString text;
    if (shortCut & scShift)
        text += QStringLiteral("Shift+");
    if (shortCut & scCtrl)
        text += QStringLiteral("Ctrl+");
    if (shortCut & scAlt)
        text += QStringLiteral("Alt+");
    return text + name;
}

TShortCut TextToShortCut(const QString &text)
{
    QStringView rest(text);
    TShortCut flags = 0;
    // Starts over after each prefix found, which allows any order: "Alt+Shift+F9" leaves "F9" with
    // flags 0xA000 and yields 0xA078.
    for (bool found = true; found;) {
        found = true;
        if (StripPrefix(rest, u"Shift+"))
            flags |= scShift;
        else if (StripPrefix(rest, u"Ctrl+") || StripPrefix(rest, u"^"))
            flags |= scCtrl;
        else if (StripPrefix(rest, u"Alt+"))
            flags |= scAlt;
        else
            found = false;
    }
    // The counter is an int because a quint8 could never pass 0xFF and the loop would not end.
    for (int code = 8; code <= 0xFF; ++code) {
        const QString name = KeyCodeName(quint8(code));
        // The empty test matters for a text such as "Ctrl+": nothing is left after the prefix, and
        // that would equal the empty name of the first unnamed code.
        if (!name.isEmpty() && rest.compare(name, Qt::CaseInsensitive) == 0)
            return TShortCut(flags | code);
    }
    return 0;
}
