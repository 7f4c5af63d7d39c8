#pragma once
// What the power-quality trend chart draws: the quantities, the phases, the
// sequence components and the harmonic order of voltage and of current.
// Closing the dialog (OK, its close button, Escape) rejects it; the chart
// then redraws with the choices.

#include "views/pq/pqoptions.h"

#include <QDialog>

namespace Ui {
class PQSummaryTrendsDisplayOptionsDialog;
}

// The choices at one moment, so that one redraw reads one set of them.
struct PqTrendOptions : PqQuantities
{
    bool phase[3] = {true, true, true};
    int voltageOrder = -1, currentOrder = -1; // harmonic order 0..25; -1: none
};

class PQSummaryTrendsDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PQSummaryTrendsDisplayOptionsDialog(QWidget *parent = nullptr);
    ~PQSummaryTrendsDisplayOptionsDialog() override;

    bool isURmsChecked() const;
    bool isIRmsChecked() const;
    bool isUDevChecked() const;
    bool isUTHDChecked() const;
    bool isITHDChecked() const;
    bool isAChecked() const;
    bool isBChecked() const;
    bool isCChecked() const;
    bool isUMagChecked() const;
    bool isIMagChecked() const;
    bool isUnbalnChecked() const;
    bool isInbalnChecked() const;
    bool isPosChecked() const;
    bool isNegChecked() const;
    bool isZeroChecked() const;
    // The chosen order 0..25, -1 for "no".
    int currentUH1Index() const;
    int currentIH1Index() const;
    PqTrendOptions options() const;

private slots:
    void on_pushButton_clicked() { close(); }

private:
    Ui::PQSummaryTrendsDisplayOptionsDialog *ui;
};
