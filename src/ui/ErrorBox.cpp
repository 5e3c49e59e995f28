/*
 * Shows errors in a box that blocks or one that does not, and hands either to the test hook if one
 * is set.
 */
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
        // exec blocks, so the hook is queued to run inside the box's own event loop.
        QTimer::singleShot(0, &box, [&box, hook] { hook(box); });
    }
    box.exec();
}

void TErrorBox::ShowNonModal(QWidget *parent, const QString &caption, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, caption, message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("NonModalErrorBox"));
    box->setTextFormat(Qt::PlainText);
    // No pointer is kept, so the box must delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    if (const TTestHook hook = Hook())
        hook(*box);
}
