#pragma once

#include "core/Persistent.h"
#include "core/PropInfo.h"
#include "options/Color.h"

#include <QString>

enum TFontPitch : quint8
{
    fpDefault,
    fpVariable,
    fpFixed,
};

enum TFontStyle : quint8
{
    fsBold,
    fsItalic,
    fsUnderline,
    fsStrikeOut,
};

using TFontStyles = TEnumSet<TFontStyle, quint8>;

enum TFontQuality : quint8
{
    fqDefault,
    fqDraft,
    fqProof,
    fqNonAntialiased,
    fqAntialiased,
    fqClearType,
    fqClearTypeNatural,
};

using TFontCharset = quint8;

inline constexpr TFontCharset DEFAULT_CHARSET = 1;

// The attributes of a display font: face name, size, style, colour and the
// rest, as a plain persistable value; the user interface turns it into a
// real font.
//
// Only the height (character height in pixels, negative) is held. The size
// in points is derived from it with the screen's logical pixels per inch P
// given when the font was made: setting the size sets
// Height := -(Size * P / 72), reading it gives -(Height * 72 / P), both
// divisions rounded to the nearest integer, halves away from zero. At
// P = 96 a 32-point font has height -43, a 10-point font -13.
class TFont : public TPersistent
{
public:
    explicit TFont(int pixelsPerInch = 96);

    QString ClassName() const override { return QStringLiteral("TFont"); }
    const TPropertyTable *PropertyTable() const override;

    // Copies every attribute of another font (the height, not the pixels
    // per inch: the copy keeps its own screen).
    void Assign(const TPersistent *source) override;

    TFontCharset GetCharset() const { return FCharset; }
    void SetCharset(TFontCharset value) { FCharset = value; }
    TColor GetColor() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    qint32 GetHeight() const { return FHeight; }
    void SetHeight(qint32 value) { FHeight = value; }
    const QString &GetName() const { return FName; }
    void SetName(const QString &value) { FName = value; }
    qint32 GetOrientation() const { return FOrientation; }
    void SetOrientation(qint32 value) { FOrientation = value; }
    TFontPitch GetPitch() const { return FPitch; }
    void SetPitch(TFontPitch value) { FPitch = value; }
    qint32 GetSize() const;
    void SetSize(qint32 value);
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles value) { FStyle = value; }
    TFontQuality GetQuality() const { return FQuality; }
    void SetQuality(TFontQuality value) { FQuality = value; }

    int GetPixelsPerInch() const { return FPixelsPerInch; }

    // True when every attribute is the same.
    bool SameAttributes(const TFont &other) const;

    // The face name of a new font.
    static QString DefaultFontName();

private:
    int FPixelsPerInch;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    qint32 FHeight = 0;
    QString FName;
    qint32 FOrientation = 0;
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
    TFontQuality FQuality = fqDefault;
};
