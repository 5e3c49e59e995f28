#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

// The application's standard error box: a critical message box with the
// error's message and one OK button, shown modally. The program carries on
// after the user closes it.
//
// Tests set a hook that receives each box once it is open (inside its
// modal loop) and closes it, instead of a person clicking OK.
class TErrorBox
{
public:
    using TTestHook = std::function<void(QMessageBox &box)>;

    static void Show(QWidget *parent, const QString &caption, const QString &message);
    // The same box, but returning at once and blocking no window: for
    // errors met where the program must go on (the tick). It closes and
    // frees itself; the test hook sees it at once.
    static void ShowNonModal(QWidget *parent, const QString &caption, const QString &message);

    // The hook stays until replaced; an empty hook shows boxes to the user.
    static void SetTestHook(TTestHook hook);

private:
    static TTestHook &Hook();
};
