/*
 * Reads a key text by peeling modifier prefixes off its front and looking up what remains as one
 * key name. The lookup tries the classic named keys, then single digits and letters, then function
 * keys, then the other named keys, and the first match wins. A key symbol of 0 means no key at
 * each stage, and HotkeyKeySym also gives it for a text with a prefix.
 */
#include "platform/KeyText.h"

#include <X11/keysym.h>
#include <array>

namespace {

struct TKeyName
{
    const char *Name;
    quint32 KeySym;
};

// Named keys in the order of their classic key codes, before the digits,
// letters and function keys.
constexpr std::array NamedKeysLow{
    TKeyName{"BkSp", XK_BackSpace},
    TKeyName{"Tab", XK_Tab},
    TKeyName{"Enter", XK_Return},
    TKeyName{"Pause", XK_Pause},
    TKeyName{"Caps Lock", XK_Caps_Lock},
    TKeyName{"Esc", XK_Escape},
    TKeyName{"Space", XK_space},
    TKeyName{"PgUp", XK_Prior},
    TKeyName{"PgDn", XK_Next},
    TKeyName{"End", XK_End},
    TKeyName{"Home", XK_Home},
    TKeyName{"Left", XK_Left},
    TKeyName{"Up", XK_Up},
    TKeyName{"Right", XK_Right},
    TKeyName{"Down", XK_Down},
    TKeyName{"Prnt Scrn", XK_Print},
    TKeyName{"Ins", XK_Insert},
    TKeyName{"Del", XK_Delete},
};

// The keyboard's other keys, by the names keyboards give them.
constexpr std::array NamedKeysHigh{
    TKeyName{"Application", XK_Menu},
    TKeyName{"Num 0", XK_KP_0},
    TKeyName{"Num 1", XK_KP_1},
    TKeyName{"Num 2", XK_KP_2},
    TKeyName{"Num 3", XK_KP_3},
    TKeyName{"Num 4", XK_KP_4},
    TKeyName{"Num 5", XK_KP_5},
    TKeyName{"Num 6", XK_KP_6},
    TKeyName{"Num 7", XK_KP_7},
    TKeyName{"Num 8", XK_KP_8},
    TKeyName{"Num 9", XK_KP_9},
    TKeyName{"Num *", XK_KP_Multiply},
    TKeyName{"Num +", XK_KP_Add},
    TKeyName{"Num -", XK_KP_Subtract},
    TKeyName{"Num Del", XK_KP_Decimal},
    TKeyName{"Num /", XK_KP_Divide},
    TKeyName{"Num Lock", XK_Num_Lock},
    TKeyName{"Scroll Lock", XK_Scroll_Lock},
    TKeyName{";", XK_semicolon},
    TKeyName{"=", XK_equal},
    TKeyName{",", XK_comma},
    TKeyName{"-", XK_minus},
    TKeyName{".", XK_period},
    TKeyName{"/", XK_slash},
    TKeyName{"`", XK_grave},
    TKeyName{"[", XK_bracketleft},
    TKeyName{"\\", XK_backslash},
    TKeyName{"]", XK_bracketright},
    TKeyName{"'", XK_apostrophe},
};

constexpr int FunctionKeyCount = 24;

// Changes text only on a match, so the caller can try one prefix after another on the same string.
bool StripPrefix(QString &text, QLatin1String prefix)
{
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    text.remove(0, prefix.size());
    return true;
}

// A template because the two tables are arrays of different lengths. 0 can mean not found, since
// no entry has that key symbol.
template <typename Table> quint32 FindInTable(const Table &table, const QString &name)
{
    for (const TKeyName &key : table)
        if (name.compare(QLatin1String(key.Name), Qt::CaseInsensitive) == 0)
            return key.KeySym;
    return 0;
}

quint32 KeyNameToKeySym(const QString &name)
{
    if (const quint32 keySym = FindInTable(NamedKeysLow, name))
        return keySym;
    // Other single characters, such as ";", fall through to the last table.
    if (name.size() == 1) {
        const char16_t c = name.at(0).toUpper().unicode();
        if (c >= u'0' && c <= u'9')
            return XK_0 + (c - u'0');
        if (c >= u'A' && c <= u'Z')
            return XK_a + (c - u'A'); // the unshifted symbol finds the key
    }
    // "F12" gives XK_F1 + 11. "F01" is refused for its leading 0 and "F25" for exceeding the
    // count; both end as 0. A lone "F" was already taken as a letter.
    if (name.size() >= 2 && name.size() <= 3 && name.at(0).toUpper() == u'F') {
        bool isNumber = false;
        const int number = name.mid(1).toInt(&isNumber);
        if (isNumber && name.at(1) != u'0' && number >= 1 && number <= FunctionKeyCount)
            return XK_F1 + static_cast<quint32>(number - 1);
    }
    return FindInTable(NamedKeysHigh, name);
}

} // namespace

TKeyText ParseKeyText(const QString &text)
{
    TKeyText result;
    QString rest = text;
    // Repeats until no prefix matches, so a doubled prefix does no harm: "^Shift+A" sets hmCtrl,
    // then hmShift, and leaves "A".
    for (bool stripped = true; stripped;) {
        stripped = true;
        if (StripPrefix(rest, QLatin1String("Shift+")))
            result.Prefixes |= hmShift;
        else if (StripPrefix(rest, QLatin1String("Ctrl+")) || StripPrefix(rest, QLatin1String("^")))
            result.Prefixes |= hmCtrl;
        else if (StripPrefix(rest, QLatin1String("Alt+")))
            result.Prefixes |= hmAlt;
        else
            stripped = false;
    }
    result.KeySym = rest.isEmpty() ? 0 : KeyNameToKeySym(rest);
    // A text such as "Ctrl+", with no key after the prefix, loses its prefixes too, so a failed
    // parse equals a default TKeyText.
    if (result.KeySym == 0)
        result.Prefixes = {};
    return result;
}

quint32 HotkeyKeySym(const QString &text)
{
    const TKeyText key = ParseKeyText(text);
    return key.Prefixes ? 0 : key.KeySym;
}
