#pragma once

#include <QFontDialog>

// The font dialog of the read-outs: Qt's own dialog without its effects
// (underline, strike-out), since the read-outs take face, size and style
// only. It starts on the face actually drawn for the preset font, because a
// face that is not installed could not be selected in its list.
class TReadoutFontDialog : public QFontDialog
{
    Q_OBJECT

public:
    TReadoutFontDialog(const QFont &preset, QWidget *parent);

    // The face the dialog started on; a chosen font of this face keeps the
    // name the preset font has.
    const QString &ShownFamily() const { return FShownFamily; }

private:
    static QFont DrawnFont(const QFont &preset);

    QString FShownFamily;
};
