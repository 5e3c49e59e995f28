#include "ui/ErrorBox.h"

#include <QMessageBox>
#include <QTimer>

TErrorBox::TTestHook &TErrorBox::Hook()
{
    static TTestHook hook;
    return hook;
}

void TErrorBox::SetTestHook(TTestHook hook)
{
    Hook() = std::move(hook);
}

void TErrorBox::Show(QWidget *parent, const QString &caption, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (const TTestHook hook = Hook()) {
        QTimer::singleShot(0, &box, [&box, hook] { hook(box); });
    }
    box.exec();
}
