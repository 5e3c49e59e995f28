/*
 * Turns TColor values into colours for painting and back. ColorToQColor settles the special values
 * first, then the system colours, which SystemColorRole looks up by index in a table of palette
 * groups and roles, and plain RGB last. System colours thus take their shade from the palette
 * passed in at each call, while QColorToColor yields nothing but fixed RGB values.
 */
#include "ui/ColorMapping.h"

#include <array>

namespace {

struct TSystemColorRole
{
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;
constexpr QPalette::ColorGroup Disabled = QPalette::Disabled;

// Indexed by the system colour's index (clScrollBar = 0 ... clMenuBar = 30).
constexpr std::array<TSystemColorRole, 31> SystemColorRoles = {{
    {Active, QPalette::Button},          // clScrollBar
    {Active, QPalette::Window},          // clBackground (the desktop)
    {Active, QPalette::Highlight},       // clActiveCaption
    {Inactive, QPalette::Window},        // clInactiveCaption
    {Active, QPalette::Window},          // clMenu
    {Active, QPalette::Base},            // clWindow
    {Active, QPalette::Shadow},          // clWindowFrame
    {Active, QPalette::WindowText},      // clMenuText
    {Active, QPalette::Text},            // clWindowText
    {Active, QPalette::HighlightedText}, // clCaptionText
    {Active, QPalette::Window},          // clActiveBorder
    {Inactive, QPalette::Window},        // clInactiveBorder
    {Active, QPalette::Mid},             // clAppWorkSpace
    {Active, QPalette::Highlight},       // clHighlight
    {Active, QPalette::HighlightedText}, // clHighlightText
    {Active, QPalette::Button},          // clBtnFace
    {Active, QPalette::Dark},            // clBtnShadow
    {Disabled, QPalette::Text},          // clGrayText
    {Active, QPalette::ButtonText},      // clBtnText
    {Inactive, QPalette::WindowText},    // clInactiveCaptionText
    {Active, QPalette::Light},           // clBtnHighlight
    {Active, QPalette::Shadow},          // cl3DDkShadow
    {Active, QPalette::Midlight},        // cl3DLight
    {Active, QPalette::ToolTipText},     // clInfoText
    {Active, QPalette::ToolTipBase},     // clInfoBk
    {Active, QPalette::NoRole},          // (index 25 is unused)
    {Active, QPalette::Link},            // clHotLight
    {Active, QPalette::Highlight},       // clGradientActiveCaption
    {Inactive, QPalette::Window},        // clGradientInactiveCaption
    {Active, QPalette::Highlight},       // clMenuHighlight
    {Active, QPalette::Window},          // clMenuBar
}};

} // namespace

// On false, group and role are left untouched, so a caller must test the answer before it reads
// them.
bool SystemColorRole(TColor color, QPalette::ColorGroup &group, QPalette::ColorRole &role)
{
    if (!IsSystemColor(color))
        return false;
    const int index = SystemColorIndex(color);
    // The table covers 0 to 30. Index 25 lies within it but holds NoRole, and is refused like an
    // index outside.
    if (index < 0 || index >= int(SystemColorRoles.size()) ||
        SystemColorRoles[size_t(index)].Role == QPalette::NoRole)
        return false;
    group = SystemColorRoles[size_t(index)].Group;
    role = SystemColorRoles[size_t(index)].Role;
    return true;
}

QColor ColorToQColor(TColor color, const QPalette &palette, const QColor &defaultColor)
{
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color == clDefault)
        return defaultColor;
    if (IsSystemColor(color)) {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        // Both variables are uninitialised until the lookup succeeds.
        if (!SystemColorRole(color, group, role))
            return defaultColor;
        return palette.color(group, role);
    }
    // An RGB value uses the low 24 bits only: 0x00FFFFFF passes, while any bit set in the top byte
    // leads to defaultColor.
    if ((color & 0xFF000000u) != 0)
        return defaultColor; // neither RGB nor a known special value
    return QColor(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

TColor QColorToColor(const QColor &color)
{
    // The colour may be held in another model, such as HSV. Converted, its parts run from 0 to 255
    // and fit a quint8.
    const QColor rgb = color.toRgb();
    return RGBToColor(quint8(rgb.red()), quint8(rgb.green()), quint8(rgb.blue()));
}
