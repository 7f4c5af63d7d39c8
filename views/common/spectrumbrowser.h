#pragma once
// The bar-graph browser of a spectrum family (harmonics, interharmonics): the
// record picked with the slider among those of the page, as one bar plot per
// quantity and statistic with a nine-row value table beside it. The family
// gives a table of its plots (SpectrumBrowserShape) and the values of one
// phase of one plot; spectrumbars.h turns them into bars and a y range.

#include "views/common/harmotabledelegate.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/recordviews.h"
#include "views/common/spectrumbarplots.h"
#include "views/common/spectrumoptionsdialog.h"
#include "views/common/wiringfamily.h"

#include <QCoreApplication>
#include <memory>
#include <qwt_text_label.h>

template <class R> class SpectrumBrowserView : public RecordBrowserView<R>
{
    using Base = RecordBrowserView<R>;

public:
    SpectrumBarPlots &barPlots() { return *plots; }

    void setMouseArrowMode() override { plots->setMouseMode(MouseMode::Arrow); }
    void setHandPointMode() override { plots->setMouseMode(MouseMode::Hand); }
    void setZoomMode() override { plots->setMouseMode(MouseMode::ZoomIn); }
    void setNarrowMode() override { plots->setMouseMode(MouseMode::ZoomOut); }
    void setLocalZoomMode() override { plots->setMouseMode(MouseMode::LocalZoom); }
    void setRegionalNarrowMode() override { plots->setMouseMode(MouseMode::RegionalNarrow); }
    bool addToPicReport() override { return this->storePicture(plots->plotsWidget(), this->windowTitle()); }

protected:
    SpectrumBrowserView(QWidget *parent, const QString &openingText, typename Base::Reader reader,
                        const SpectrumBrowserShape &shape, bool fromTask = false, int taskPart = 0)
        : Base(parent, openingText, reader, recordKindInfo(R::kind).perPage, fromTask, taskPart), shape(shape)
    {
    }
    ~SpectrumBrowserView() override { delete delegate; }

    // The browser's widget tree as its SpectrumBrowserShape lays it out, with the form's texts.
    void setupForm()
    {
        if (this->objectName().isEmpty())
            this->setObjectName(shape.context);
        this->resize(shape.size);
        plots = std::make_unique<SpectrumBarPlots>(this, shape);
        this->setWindowTitle(QCoreApplication::translate(shape.context, shape.formTitle));
    }

    // After the form: the options, the plots and page 0 of `file` (view
    // code 3), its record 0 shown. A browser without `siblings` asks the
    // main window for no other view.
    void openBrowser(QWidget *parent, SpectrumOptionsDialog *dialog, const FILE_INFO &file,
                     bool siblings = true)
    {
        options = dialog;
        this->attachOptions(options);
        delegate = new ItemDelegateForHarmoTable2;
        plots->setDelegate(delegate);
        this->sharePageReads();
        this->openRecords(file, 3);
        plots->initPlots(this->isUnityVoltageRatio());
        retitleAxes();
        this->connectToMainWindow(parent, siblings);
        this->setSlider(plots->slider());
        if (!this->showPage(0))
            setSliderRange(plots->slider(), 0);
    }

    // Calls the family's bar builder (buildBarsWiringN) for `record`.
    virtual void buildFamilyBars(const R &record) = 0;
    // The values of phase `phase` (present in `family`) of plot `plot`.
    virtual void phaseValues(const R &record, const WiringFamilyLayout &family, int plot, int phase,
                             const SpectrumOptions &o, SpectrumPhaseValues *out) const = 0;
    virtual double frequency(const R &record, const WiringFamilyLayout &family, int stat) const = 0;

    void retitleAxes()
    {
        plots->setAxisTitles(shape.bars.alwaysPercent || options->isPercentChecked(),
                             this->isUnityVoltageRatio());
    }

    // A close of the options dialog: the axes retitled and the record at the
    // slider drawn again (no read).
    void redrawForOptions()
    {
        retitleAxes();
        this->pickRecord(plots->slider()->value());
    }

    void showRecord(int index) override
    {
        const R record = index >= 0 && index < this->records.size() ? this->records.at(index) : R{};
        plots->timeLabel()->setPlainText(recordTimeText(record.time, true));
        const SpectrumOptions o = options->options();
        for (int i = 0; i < shape.rowCount; ++i)
            plots->setRowVisible(i, o.quantity[shape.rows[i].quantity] && o.stat[shape.rows[i].stat]);
        if (this->records.isEmpty())
            return;
        plots->setLabels(spectrumAxisLabels(shape.bars, o.h1, o.h2));
        buildFamilyBars(record);
        plots->createTools();
    }

    // Every plot of `record` for family `familyIndex` (the builders).
    void buildBars(int familyIndex, const R &record)
    {
        for (int i = 0; i < shape.rowCount; ++i)
            fillBars(familyIndex, i, record);
    }

    // The bars, y range and value table of one plot (the fills): every row
    // of the family's phases is written whatever the boxes say.
    void fillBars(int familyIndex, int plot, const R &record)
    {
        static const QString kAbsent = QStringLiteral("------");
        const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
        const SpectrumOptions o = options->options();
        SpectrumPhaseValues values[4];
        const SpectrumPhaseValues *present[4] = {};
        for (int p = 0; p < 4; ++p) {
            if (familyHasPhase(family, p)) {
                phaseValues(record, family, plot, p, o, &values[p]);
                present[p] = &values[p];
            }
        }
        plots->showBars(
            plot, spectrumBars(shape.bars, present, o.phase, o.h1, o.h2, o.percent, record.time.isValid()));
        QTableWidget *t = plots->table(plot);
        this->setColouredCell(t, 0, 1, valueText(frequency(record, family, shape.rows[plot].stat)));
        for (int p = 0; p < 4; ++p) {
            this->setColouredCell(t, 1 + p, 1, present[p] ? valueText(values[p].row1) : kAbsent);
            this->setColouredCell(t, 5 + p, 1, present[p] ? valueText(values[p].row5) : kAbsent);
        }
    }

    const SpectrumBrowserShape &shape;
    SpectrumOptionsDialog *options = nullptr;

private:
    std::unique_ptr<SpectrumBarPlots> plots;
    ItemDelegateForHarmoTable2 *delegate = nullptr;
};
