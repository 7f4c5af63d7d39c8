#pragma once
// Voltage, current and frequency stores for the view tests: records laid out
// byte by byte from the record description (not the program's structs), a
// ".SET" with the wiring code and voltage ratio, and a main window to open
// them in, with prompts answered by the test.

#include "framework/uiprompt.h"
#include "store/fileinfo.h"
#include "tests/support/storefixture.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <memory>

#include "app/mainwindow.h"

// Phases of each family in stored order (0 A, 1 B, 2 C, 3 N).
QVector<int> fixturePhases(int wiringCode);
int fixtureStride(int wiringCode);

// The value the fixture stores: stat 0 max, 1 avg, 2 min; field 0 uRms,
// 1 iRms, 2 uPk, 3 uCF, 4 iPk, 5 iCF, -1 freq. Exact in float and in four
// decimals.
double fixtureValue(int record, int stat, int phase, int field);
// Record i is stamped start + i seconds with i % 1000 milliseconds.
QDateTime fixtureTime(int record);

QByteArray vahRecords(int wiringCode, int count, int first = 0);
// 848 bytes (804 without the scale block): wiring code at 236, ratio at 372.
QByteArray setFile(int wiringCode, float voltageRatio = 1.0f, int size = 848);

// Data rows (columns "code" and "setBytes") of files whose settings give no
// wiring family: no ".SET", a short one, and wiring code 10.
void addUnusableSettingsRows();

struct PromptLog
{
    QVector<UiPromptRequest> asked;
    QString savePath; // answer of save dialogs
    QStringList texts() const;
};

class VahStore
{
public:
    VahStore();
    ~VahStore();

    // A kind-7 entry with `count` records in part 0 and its ".SET".
    FILE_INFO addFile(int wiringCode, int count, float voltageRatio = 1.0f, int setBytes = 848);
    // The same with the records' bytes given (vahRecords, then changed).
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry (kind 1) whose part 0 holds the records; `part0` false puts
    // them in part 1 instead.
    FILE_INFO addTask(int wiringCode, int count, bool part0 = true);
    QString folder() const { return dir.path() + "/"; }
    QString tempPath(const QString &name) const { return dir.path() + "/" + name; }

    MainWindow *window() const { return mainWindow.get(); }
    template <class V> V *view() const;
    PromptLog prompts;

private:
    QTemporaryDir dir;
    FixtureStore store;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<ScopedUiPromptHandler> handler;
};

FILE_INFO toFileInfo(const FixtureEntry &e);

// Cells of the first sheets of an xlsx read back with openpyxl: one string per
// row, cells separated by '|', each "s:text", "n:number" or "f:format" pairs
// as "n:value@format". Empty list when the reader failed.
QStringList readXlsx(const QString &path, int sheet = 0);
int xlsxSheetCount(const QString &path);

template <class V> V *VahStore::view() const
{
    const QList<V *> all = mainWindow->findChildren<V *>();
    return all.isEmpty() ? nullptr : all.last();
}
