#pragma once
// A page for main-window tests: records every operation the main window
// calls, and announces its end from its destructor as real views do.

#include "app/viewdispatch.h"
#include "framework/subwindow.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

class RecordingView : public QWidget, public SubWindow
{
    Q_OBJECT
public:
    RecordingView(QWidget *parent, const FILE_INFO &file, const QString &name = QString(),
                  ViewForm form = ViewForm::Own, int value = 0);
    ~RecordingView() override;

    QString name;
    ViewForm form;
    int value;

    static QStringList calls; // "name:operation", in call order
    static int destroyed;
    void setFlags(bool excel, bool drawAll)
    {
        canExportExcel = excel;
        canDrawAllData = drawAll;
    }

    void save() override { log("save"); }
    void showTimeSpan() override { log("showTimeSpan"); }
    void showDisplayOptions() override { log("showDisplayOptions"); }
    void showTrends() override { log("showTrends"); }
    void showPhaseVoltage() override { log("showPhaseVoltage"); }
    void showTableView() override { log("showTableView"); }
    void setMouseArrowMode() override { log("setMouseArrowMode"); }
    void setHandPointMode() override { log("setHandPointMode"); }
    void setZoomMode() override { log("setZoomMode"); }
    void setNarrowMode() override { log("setNarrowMode"); }
    void setLocalZoomMode() override { log("setLocalZoomMode"); }
    void setRegionalNarrowMode() override { log("setRegionalNarrowMode"); }
    bool firstPage() override { return log("firstPage"); }
    void pageUp() override { log("pageUp"); }
    void pageDown() override { log("pageDown"); }
    bool lastPage() override { return log("lastPage"); }
    bool addMarker() override { return log("addMarker"); }
    bool removeMarker() override { return log("removeMarker"); }
    bool nextMarker() override { return log("nextMarker"); }
    bool addToPicReport() override { return log("addToPicReport"); }
    QString exportPageToExcel(QWidget *, QStandardItemModel *) override
    {
        return log("exportPageToExcel"), QString();
    }
    QString exportAllToExcel(QWidget *) override { return log("exportAllToExcel"), QString(); }
    void drawAllData() override { log("drawAllData"); }

signals:
    void emit_closeingSubwindow_signals(int position);

private:
    bool log(const char *operation)
    {
        calls << name + QLatin1Char(':') + QLatin1String(operation);
        return true;
    }
};

// Registers a recording page for every class that the dispatch lists name.
void registerRecordingViews();
// A stored entry of a kind with a plausible store path.
FILE_INFO storedEntry(int kind);

// Makes a fresh temporary folder the working directory (where the settings
// files and "report_temp" live) for as long as it exists.
class TemporaryWorkingDir
{
public:
    TemporaryWorkingDir();
    ~TemporaryWorkingDir();
    bool isValid() const { return m_ok; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_ok = false;
};
