#pragma once
// What every view of a measurement file shares: the page of the main window
// (QWidget + SubWindow) with the recording's settings (MeasureDateAndSetting),
// the two signals the main window listens to, opening a stored file, the
// display-options dialog, sibling-view requests and picture-report pieces.
//
// RecordView<R> adds the records of the page and their paging; the list,
// record-browser and trend-chart bases stand on it (recordviews.h).

#include "framework/measuredateandsetting.h"
#include "framework/subwindow.h"

#include <QMap>
#include <QSet>
#include <QWidget>

class QDialog;

class MeasurementView : public QWidget, public SubWindow, public MeasureDateAndSetting
{
    Q_OBJECT
public:
    ~MeasurementView() override;

    void closeView() override { close(); }
    uint32_t dataPart() const override { return uint32_t(partNumber); }
    void save() override {}
    // Shows the options dialog given to attachOptions (nothing without one).
    void showDisplayOptions() override;
    // A missing or short ".SET" found by openEntry and the records a data
    // part lacks (noteMissingRecords).
    QStringList missingParts() const override;
    // The pages counted by countReadPage.
    QVector<ReadPage> readPages() const override;

signals:
    void emit_closeingSubwindow_signals(int);
    void emit_viewFile_signals(FILE_INFO, int, bool);
    // readPages() holds records without a valid time it did not hold, or
    // holds others (a page read since).
    void missingPartsChanged();

protected:
    // Says `openingText` in the main window's status bar; the view reads
    // data part `taskPart` of its file (a task's measurement, or a part
    // inside another measurement).
    MeasurementView(QWidget *parent, const QString &openingText, bool fromTask = false, int taskPart = 0);

    // Takes `entry` under the main window's store, with its settings, and
    // `recordsPerPage` records of `recordSize` bytes as a full page. A view
    // code of 0 or more also titles the page (setFileInfo).
    void openEntry(const FILE_INFO &entry, int recordsPerPage, uint64_t recordSize, int code = -1);
    // Notes when the view's data part holds fewer whole records of
    // `recordSize` bytes than the entry records (missingParts).
    void noteMissingRecords(uint32_t recordSize);
    // The same for data part `part` (a file of several record lists).
    void noteMissingRecords(int part, uint32_t recordSize);
    // Page `page` of data part `part` was read: `records` records, `untimed`
    // of them without a valid time stamp. A page counts once, as last read.
    void countReadPage(int part, int page, int records, int untimed);
    // The closing signal and the sibling request to `mainWindow`, when it has the slots.
    void connectToMainWindow(QWidget *mainWindow, bool siblings = true);

    // The options dialog, shown by showDisplayOptions; closing it calls
    // optionsChanged(). The view owns it and says whether it is modal (a
    // modeless one leaves the view and the main window usable while open).
    enum class OptionsModality { Modal, Modeless };
    void attachOptions(QDialog *dialog, OptionsModality modality = OptionsModality::Modal);
    virtual void optionsChanged() {}

    // Asks the main window for the sibling view `code` of this file; a view
    // of a task's measurement asks under the measurement's kind.
    void requestSibling(int code);

    // Stores a grab of `display` as a picture-report piece titled `title`,
    // with the wiring line. Returns false (the page itself adds nothing).
    bool storePicture(QWidget *display, const QString &title);
    // The caption line "接线方式: " + the wiring mode's name.
    QString wiringCaption() const;
    // The page export of `models` as the view shows them (exportModelsToExcel,
    // saying `notes`); a view none of whose data parts could be read when it
    // opened says it has nothing to export and asks for no file.
    QString exportShownPage(const QVector<const QStandardItemModel *> &models, const QVector<int> &gaps = {},
                            const QString &proposedName = QString(),
                            PageExportNotes notes = PageExportNotes::FailureOnly);
    bool partReadableWhenOpened(int part) const override
    {
        return !m_partsNoted || m_readableParts.contains(part);
    }

    // A first- or last-page command: when a page it read held nothing
    // (missedPage), a view that takes no empty page stays on the page it
    // shows (false).
    template <class Command> bool turnPage(Command command)
    {
        const int kept = page;
        missedPage = false;
        const bool moved = command();
        if (missedPage && !emptyPagesTaken) {
            page = kept;
            return false;
        }
        return moved;
    }
    // Whether a page that holds no records becomes the view's page (its
    // records none, what is shown as it was), as a list's page down past
    // the end does; else the view stays on the page it shows.
    bool emptyPagesTaken = false;
    bool missedPage = false; // a page read since the flag was cleared held no records

private:
    QDialog *m_options = nullptr;
    QStringList m_missing;
    QSet<int> m_readableParts; // the data parts noteMissingRecords found readable
    bool m_partsNoted = false;
    struct PageCount
    {
        int records = 0;
        int untimed = 0;
    };
    struct PartCount
    {
        qint64 records = 0, untimed = 0; // of all its pages
        QMap<int, PageCount> pages;
    };
    QMap<int, PartCount> m_readParts;
};
