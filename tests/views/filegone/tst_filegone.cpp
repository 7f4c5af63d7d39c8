// Views that page on their own (the flicker lists and trend chart, the
// waveform plot) and a file gone since it was opened: a page command says
// nothing and changes nothing shown (the flicker views and the waveform plot
// take the page asked for, with no records); draw-all and the all-pages
// export say that the file can no longer be read, naming it, and the view
// stays as it was. (The event lists: tst_eventlist.)

#include "store/records.h"
#include "store/textfield.h"
#include "tests/views/flicker/flickerfixture.h"
#include "tests/views/wave/wavefixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/flicker/flickertable.h"
#include "views/flicker/flickertrends.h"
#include "views/wave/wavewave.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <functional>
#include <memory>
#include <qwt_plot_curve.h>

namespace {

// An open view on page 1 of three or more, the parts its file is read from,
// what the message names, a print of what it shows, and its page.
struct OpenView
{
    std::shared_ptr<ViewStore> store; // deletes the family store it was given
    SubWindow *view = nullptr;
    QStringList parts;
    QString name;
    QString path;
    std::function<QString()> shown;
    std::function<int()> page;
    bool takesEmptyPages = false;
};

OpenView openFlicker(bool trends)
{
    OpenView o;
    auto *s = new FlickerStore;
    o.store = std::shared_ptr<ViewStore>(s);
    const FILE_INFO entry = s->addFile(2, 1500, 150, 12); // three pages of each list
    s->window()->openingFile(entry);
    FlickerView *v = trends ? static_cast<FlickerView *>(s->view<FlickerTrends>())
                            : static_cast<FlickerView *>(s->view<FlickerTable>());
    o.view = v;
    for (int part = 0; part < 3; ++part)
        o.parts << dataPartPath(s->folder(), entry, uint32_t(part));
    o.name = decodeGbkField(entry.name, sizeof(entry.name));
    o.path = o.parts[0];
    // What the tables or the plots show.
    auto *list = qobject_cast<FlickerTable *>(v);
    auto *chart = trends ? static_cast<FlickerTrends *>(v)->chart() : nullptr;
    o.shown = [list, chart] {
        QStringList t;
        for (int l = 0; l < 3; ++l)
            t << (list ? QString("%1 rows, %2")
                             .arg(list->tableModel(l)->rowCount())
                             .arg(list->tableModel(l)->index(0, 0).data().toString())
                       : QString("%1 samples, %2")
                             .arg(chart->curve(l, 0)->dataSize())
                             .arg(chart->curve(l, 0)->dataSize() ? chart->curve(l, 0)->sample(0).x() : 0.0));
        return t.join("; ");
    };
    o.page = [v] { return v->currentPage(); };
    o.takesEmptyPages = true;
    v->pageDown();
    return o;
}

OpenView openWaveform()
{
    OpenView o;
    auto *s = new WaveStore;
    o.store = std::shared_ptr<ViewStore>(s);
    const FILE_INFO entry = s->addCapture(2, 2, 25);
    s->window()->openingFile(entry);
    auto *v = s->view<WaveWave>();
    o.view = v;
    o.parts << dataPartPath(s->folder(), entry, 2);
    o.name = decodeGbkField(entry.name, sizeof(entry.name));
    o.path = o.parts[0];
    o.shown = [v] {
        return QString("%1 samples, first %2").arg(v->samples(0).size()).arg(v->samples(0).value(0));
    };
    o.page = [v] { return v->currentPage(); };
    o.takesEmptyPages = true;
    v->pageDown();
    return o;
}

} // namespace

class TestFileGone : public QObject
{
    Q_OBJECT
private slots:
    void vanishedFile_data();
    void vanishedFile();
};

void TestFileGone::vanishedFile_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("folder"); // a folder in the file's place, else removed
    const QStringList views{"flicker list", "flicker trend", "waveform"};
    for (const QString &view : views) {
        QStringList actions{"first", "previous", "next", "last"};
        if (view == "flicker list")
            actions << "export";
        if (view == "flicker trend")
            actions << "draw";
        for (const QString &action : actions)
            for (bool folder : {false, true})
                QTest::addRow("%s, %s, %s", qPrintable(view), qPrintable(action),
                              folder ? "folder" : "removed")
                    << view << action << folder;
    }
}

void TestFileGone::vanishedFile()
{
    QFETCH(QString, view);
    QFETCH(QString, action);
    QFETCH(bool, folder);
    OpenView o = view == "waveform" ? openWaveform() : openFlicker(view == "flicker trend");
    QVERIFY(o.view);
    QCOMPARE(o.page(), 1);
    const QString before = o.shown();
    for (const QString &part : o.parts) {
        QVERIFY(QFile::remove(part));
        if (folder)
            QVERIFY(QDir().mkdir(part));
    }
    PromptRecorder &prompts = o.store->prompts;
    prompts.asked.clear();
    prompts.nextPath = o.store->tempPath("all.xlsx");
    const bool pageCommand = action != "draw" && action != "export";
    // The page asked for: the first, the one before, the one after (page 1
    // is full) and the last of the three.
    int asked = 1;
    if (action == "first")
        QCOMPARE(o.view->firstPage(), o.takesEmptyPages);
    else if (action == "previous")
        o.view->pageUp();
    else if (action == "next")
        o.view->pageDown();
    else if (action == "last")
        QCOMPARE(o.view->lastPage(), o.takesEmptyPages);
    else if (action == "draw")
        o.view->drawAllData();
    else
        QCOMPARE(o.view->exportAllToExcel(nullptr), QString());
    if (o.takesEmptyPages && pageCommand)
        asked = action == "first" || action == "previous" ? 0 : 2;
    if (pageCommand)
        QCOMPARE(prompts.messages(), QStringList());
    else
        QCOMPARE(prompts.messages(),
                 QStringList{QString("提示: 文件\"%1\"已无法读取(%2),它可能已被删除或移走。")
                                 .arg(o.name, QDir::toNativeSeparators(o.path))});
    QCOMPARE(o.shown(), before);
    QCOMPARE(o.page(), asked);
    QVERIFY(!QFile::exists(prompts.nextPath));
}

QTEST_MAIN(TestFileGone)
#include "tst_filegone.moc"
