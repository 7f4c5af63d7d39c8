// The setup and task forms in the dispatch lists. A stored single form reads
// its own file; the four pages of a stored total setup share one set of
// blocks, read once from the entry's file. A file that cannot be read opens
// no form (the form has said why).
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "setup/instrumentsetupform.h"
#include "setup/limitssetupform.h"
#include "setup/measurementsetupform.h"
#include "setup/recordingsetupform.h"
#include "setup/taskform.h"
#include "store/storepath.h"

#include <QCoreApplication>

namespace {

// What the pages of one total setup share while the group is built.
struct TotalSetupGroup
{
    SetupBlockSet blocks{};
    bool loaded = false;
    QString sizeNote; // a file of another size, read as far as it reaches
    QList<SetupFormBase *> pages;
};

template <class Form>
CreatedView buildSetupForm(QWidget *parent, ViewForm form, const FILE_INFO &file, int value,
                           ViewGroupContext &group)
{
    if (form != ViewForm::Setup)
        return {};
    if (value == 0) {
        auto *f = new Form(file, parent, false);
        if (f->loadFailed()) {
            delete f;
            return {};
        }
        return {f, f};
    }
    auto shared = group.shared<TotalSetupGroup>([&file]() {
        auto *g = new TotalSetupGroup;
        const QString path = storeFilePath(parentPath(), file);
        const SetupLoad result = loadSetupFile(path, SaveTotal, g->blocks, &g->sizeNote);
        g->loaded = result == SetupLoad::Ok;
        if (!g->loaded)
            UiPrompt::critical(nullptr, QCoreApplication::translate("SetupForm", "提示"),
                               setupLoadMessage(result, path));
        return g;
    });
    if (!shared->loaded)
        return {};
    auto *f = new Form(file, parent, true, SharedSetupBlocks(shared, &shared->blocks));
    f->setSizeNote(shared->sizeNote);
    shared->pages.append(f);
    for (SetupFormBase *page : shared->pages)
        page->setTotalSetupPages(shared->pages);
    return {f, f};
}

CreatedView buildTaskForm(QWidget *parent, ViewForm form, const FILE_INFO &file, int)
{
    if (form != ViewForm::Task)
        return {};
    auto *f = new TaskForm(file, parent);
    if (f->loadFailed()) {
        delete f;
        return {};
    }
    return {f, f};
}

} // namespace

void registerSetupForms()
{
    ViewRegistry::add(QStringLiteral("InstrumentSetupForm"),
                      GroupViewFactory(buildSetupForm<InstrumentSetupForm>));
    ViewRegistry::add(QStringLiteral("MeasurementSetupForm"),
                      GroupViewFactory(buildSetupForm<MeasurementSetupForm>));
    ViewRegistry::add(QStringLiteral("LimitsSetupForm"), GroupViewFactory(buildSetupForm<LimitsSetupForm>));
    ViewRegistry::add(QStringLiteral("RecordingSetupForm"),
                      GroupViewFactory(buildSetupForm<RecordingSetupForm>));
    ViewRegistry::add(QStringLiteral("TaskForm"), ViewFactory(buildTaskForm));
}
