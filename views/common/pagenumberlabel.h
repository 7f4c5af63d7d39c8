#pragma once
// The page number in a list's corner, the small square between its scroll
// bars, in a plain label's alignment, at the parent's font while the number
// fits the corner's width. A wider number stays readable there: the font
// shrinks to a floor, then the text is narrowed to fit; only a number too
// long even for that is elided. A number narrowed or elided has the whole
// number as its tool tip; one shown whole has none.

#include <QLabel>

#include <map>

class QAbstractScrollArea;

class PageNumberLabel : public QLabel
{
public:
    static constexpr int kSmallestPixelSize = 7;
    static constexpr double kNarrowest = 0.5;

    explicit PageNumberLabel(QWidget *parent = nullptr);

    // A new label in the corner of `area`, inside a corner widget of its
    // own that it fills. A new number makes a label ask its parent to lay
    // out again: the holder takes that, where the scroll area would lay out
    // its children and repaint both scroll bars and the windows behind them
    // on every page. Deleting the label's parent takes the corner down.
    static PageNumberLabel *inCorner(QAbstractScrollArea *area);

    void setPageText(const QString &text);
    // How much narrower than its font the text is drawn (1: not at all).
    double horizontalScale() const { return m_scale; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();

    QString m_text;
    double m_scale = 1.0;
    QFont m_base;                 // the parent's font the sizes below come from
    std::map<int, QFont> m_sized; // by pixel size
};
