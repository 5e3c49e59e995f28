#pragma once

#include <QWidget>

// A thin frameless bar that fills from the left as PartsComplete approaches
// TotalParts. With TotalParts 0 it shows nothing at all; otherwise a light
// track with the filled part over it. It repaints only when the filled
// width changes.
class TThinProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit TThinProgressBar(QWidget *parent = nullptr);

    quint32 TotalParts() const { return FTotalParts; }
    void SetTotalParts(quint32 value);
    quint32 PartsComplete() const { return FPartsComplete; }
    void SetPartsComplete(quint32 value);

    // The completed share, 0 to 1 (parts beyond the total count as full).
    double Fraction() const;

    QSize sizeHint() const override { return {344, 4}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int FilledWidth() const;
    void Changed();

    quint32 FTotalParts = 0;
    quint32 FPartsComplete = 0;
    int FShownWidth = 0;
    bool FShownTrack = false;
};
