#pragma once

#include <QAccessibleWidget>

class TReadoutPane;

// What screen readers see of a read-out pane: a label whose name says what
// it shows ("Time", "Total minutes") and whose text and description are the
// value on display. The value is read when asked for; a changing value
// raises no accessibility events, so a screen reader is not made to speak
// every second.
class TReadoutPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TReadoutPaneAccessible(TReadoutPane *pane);

    // Makes Qt use this interface for every read-out pane; safe to call
    // more than once.
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text textKind) const override;

    // QAccessibleTextInterface: the value as read-only text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString Value() const;
};
