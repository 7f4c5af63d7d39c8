#include "tools/demostore.h"

#include "tools/demobytes.h"
#include "tools/demorecords.h"
#include "tools/demoscreen.h"
#include "tools/demosettings.h"
#include "tools/demostorewriter.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace demo {

namespace {

const char *const kWiringNames[11] = {"三相四线Y型无中性线",
                                      "三相三线制-二原件法",
                                      "三相四线制",
                                      "三相四线制-L2/B相无电压",
                                      "三相三线制",
                                      "三相三角形带中心抽头高压相脚",
                                      "开口三角形带两个变压绕组",
                                      "单相带中性线",
                                      "单相带两相电压,无中性线",
                                      "分相",
                                      "逆变器效率"};

// The PT of a 57.7 V measurement: 10 kV / 100 V.
constexpr double kPtRatio57V = 100.0;

// Limit flags that give rows in the event lists and counts in the summary.
constexpr uint32_t kSummaryFlagMask = 0xFFFu | (1u << 15) | (1u << 16);

// A file to store: its content writer and the catalogue entries it gets.
struct Planned
{
    int kind = 0;
    QString name;
    QString remark;
    QDateTime storedAt;
    QStringList entryExtensions;                    // one catalogue entry per extension
    int wiringCode = -1;                            // the ".SET" sibling's wiring code; -1: none
    std::function<bool(const QString &base)> write; // base: absolute path without extension
    QByteArray hostilePath;                         // registered as it is; nothing is written
    uint32_t number = 0;
};

class Generator
{
public:
    explicit Generator(const Options &o);
    bool run(Summary *summary);

private:
    using Make = std::function<Record(double, double)>;
    using Flagged = std::function<bool(double, double)>;
    // Records of the intervals whose limit flags are set.
    static QVector<Record> flagged(double t0, double t1, double step, const Flagged &hit, const Make &make);
    // Records of consecutive intervals of `step` seconds from t0 to t1 (at least one).
    static bool series(const QString &path, double t0, double t1, double step, const Make &make);
    static bool records(const QString &path, const QVector<Record> &list);
    QString part(const QString &base, int n) const
    {
        return base + '.' + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    }
    QDateTime at(double t) const { return m_maker->timeAt(std::floor(t)); }
    QString stampName(const QString &prefix, double t) const { return prefix + '-' + at(t).toString("MMdd"); }
    QString remark(const QString &what, int wiringCode) const;
    SettingsShape settingsFor(int wiringCode) const;
    QVector<Disturbance> disturbancesIn(double t0, double t1, bool voltageOnly) const;
    // Event parts of a span: statistic (summary), short- and long-term flicker
    // and frequency records whose limit flags are set.
    QVector<Record> flaggedSummaries(double t0, double t1) const;
    QVector<Record> flaggedPst(double t0, double t1) const;
    QVector<Record> flaggedPlt(double t0, double t1) const;
    QVector<Record> flaggedFrequency(double t0, double t1) const;
    bool writeMeasureEventParts(const QString &base, int first, double t0, double t1) const;
    // The two data parts of the waveform capture.
    bool writeWaveCapture(const QString &base) const;

    // Appends a file of one catalogue entry under the kind's extension.
    Planned &add(int kind, const QString &name, const QString &remark, const QDateTime &storedAt,
                 int wiringCode, std::function<bool(const QString &)> write);
    void planSettings();
    void planMeasurements();
    void planEvents();
    // A store of event recordings only, of `entries` catalogue entries.
    void planEventEntries(int entries);
    void addEventRecording(const Disturbance &x, const QStringList &extensions, double d0, double d1);
    void planTask();
    void planSpecials();
    void planVahPerFamily();
    void planBadInputs();

    Options m_o;
    double m_uScale;
    std::unique_ptr<Network> m_net;
    std::unique_ptr<RecordMaker> m_maker;
    std::vector<std::unique_ptr<RecordMaker>> m_extraMakers;
    std::vector<Planned> m_planned;
    // The event recordings: their disturbance and, once numbered, the path of part 1.
    QVector<Disturbance> m_eventDisturbances;
    QVector<int> m_eventPlanIndex;
    QVector<QByteArray> m_eventPaths;
};

Generator::Generator(const Options &o) : m_o(o)
{
    if (!m_o.parentFolder.endsWith('/'))
        m_o.parentFolder += '/';
    const int secondOfDay = o.start.time().msecsSinceStartOfDay() / 1000;
    m_net = std::make_unique<Network>(o.nominalVoltage, 200.0, o.durationSeconds, o.seed, secondOfDay);
    // Behind a PT the analyser stores primary voltages in kV (and powers in kW).
    m_uScale = o.nominalVoltage < 100 ? kPtRatio57V / 1000.0 : 1.0;
    m_maker = std::make_unique<RecordMaker>(*m_net, o.wiringCode, o.start, m_uScale);
}

SettingsShape Generator::settingsFor(int wiringCode) const
{
    SettingsShape s;
    s.wiringCode = wiringCode;
    s.nominalVoltage = m_o.nominalVoltage;
    s.ptRatio = m_o.nominalVoltage < 100 ? kPtRatio57V : 1.0;
    s.intervalCode = intervalCodeFor(m_o.intervalSeconds);
    s.clock = m_o.start;
    return s;
}

QString Generator::remark(const QString &what, int wiringCode) const
{
    return QStringLiteral("演示数据 %1 %2 %3V 50Hz")
        .arg(what, QString::fromUtf8(kWiringNames[wiringCode]))
        .arg(m_o.nominalVoltage);
}

bool Generator::series(const QString &path, double t0, double t1, double step, const Make &make)
{
    PartWriter w(path);
    const int n = std::max(1, int(std::floor((t1 - t0) / step + 1e-9)));
    for (int i = 0; i < n; ++i)
        w.add(make(t0 + i * step, t0 + (i + 1) * step));
    return w.finish();
}

bool Generator::records(const QString &path, const QVector<Record> &list)
{
    PartWriter w(path);
    for (const Record &r : list)
        w.add(r);
    return w.finish();
}

QVector<Disturbance> Generator::disturbancesIn(double t0, double t1, bool voltageOnly) const
{
    QVector<Disturbance> out;
    for (const Disturbance &d : m_net->disturbances())
        if (d.start >= t0 && d.start < t1 && (!voltageOnly || d.changesVoltage()))
            out.append(d);
    return out;
}

QVector<Record> Generator::flagged(double t0, double t1, double step, const Flagged &hit, const Make &make)
{
    QVector<Record> out;
    for (double t = t0; t + step <= t1 + 1e-6; t += step)
        if (hit(t, t + step))
            out.append(make(t, t + step));
    return out;
}

QVector<Record> Generator::flaggedSummaries(double t0, double t1) const
{
    const RecordMaker *m = m_maker.get();
    return flagged(
        t0, t1, 600, [m](double a, double z) { return m->flags(a, z).summary & kSummaryFlagMask; },
        [m](double a, double z) { return m->pqSummary(a, z, true); });
}

QVector<Record> Generator::flaggedPst(double t0, double t1) const
{
    const RecordMaker *m = m_maker.get();
    return flagged(
        t0, t1, 600, [m](double a, double z) { return m->flags(a, z).pst & 0x3Fu; },
        [m](double a, double z) { return m->flickerPst(a, z); });
}

QVector<Record> Generator::flaggedPlt(double t0, double t1) const
{
    const RecordMaker *m = m_maker.get();
    return flagged(
        t0, t1, 7200, [m](double a, double z) { return m->flickerPlt(a, z).data().at(12) & 0x3F; },
        [m](double a, double z) { return m->flickerPlt(a, z); });
}

QVector<Record> Generator::flaggedFrequency(double t0, double t1) const
{
    const RecordMaker *m = m_maker.get();
    return flagged(
        t0, t1, 60, [m](double a, double z) { return m->flags(a, z).frequency & 0x3u; },
        [m](double a, double z) { return m->frequency(a, z); });
}

// The first `size` bytes of each record.
QVector<Record> bodies(const QVector<Record> &list, int size)
{
    QVector<Record> out;
    for (const Record &r : list) {
        Record b(size);
        b.bytes(0, r.data().left(size));
        out.append(b);
    }
    return out;
}

// The flicker and frequency records of an event file: the first `fields`
// bytes of each record, closed by its time stamp (which the measurement's
// record keeps at `stampAt`).
QVector<Record> eventFileRecords(const QVector<Record> &list, int fields, int stampAt)
{
    QVector<Record> out;
    for (const Record &r : list) {
        Record b(fields + 8);
        b.bytes(0, r.data().left(fields)).bytes(fields, r.data().mid(stampAt, 8));
        out.append(b);
    }
    return out;
}

// The same records in a measurement's event parts: each followed by 8 bytes,
// which here repeat its time stamp.
QVector<Record> measureEventRecords(const QVector<Record> &list, int fields, int stampAt)
{
    QVector<Record> out;
    for (const Record &r : eventFileRecords(list, fields, stampAt)) {
        Record b(fields + 16);
        b.bytes(0, r.data()).bytes(fields + 8, r.data().mid(fields, 8));
        out.append(b);
    }
    return out;
}

bool Generator::writeMeasureEventParts(const QString &base, int first, double t0, double t1) const
{
    QVector<Record> events;
    for (int i = 0; i < m_eventDisturbances.size(); ++i) {
        const Disturbance &d = m_eventDisturbances[i];
        if (d.start < t0 || d.start >= t1)
            continue;
        Record r(kMeasureEventSize);
        r.bytes(0, m_maker->eventBlock(m_maker->events(d), 300).data())
            .text(kEventBlockSize, m_eventPaths[i], 60);
        events.append(r);
    }
    return records(part(base, first), events) &&
           records(part(base, first + 1), measureEventRecords(flaggedPst(t0, t1), 16, 24)) &&
           records(part(base, first + 2), measureEventRecords(flaggedPlt(t0, t1), 16, 24)) &&
           records(part(base, first + 3), flaggedSummaries(t0, t1)) &&
           records(part(base, first + 4), measureEventRecords(flaggedFrequency(t0, t1), 12, 20));
}

Planned &Generator::add(int kind, const QString &name, const QString &remark, const QDateTime &storedAt,
                        int wiringCode, std::function<bool(const QString &)> write)
{
    Planned p;
    p.kind = kind;
    p.name = name;
    p.remark = remark;
    p.storedAt = storedAt;
    p.entryExtensions = QStringList{kindExtension(kind)};
    p.wiringCode = wiringCode;
    p.write = std::move(write);
    m_planned.push_back(p);
    return m_planned.back();
}

void Generator::planSettings()
{
    const QDateTime when = at(0).addSecs(-3600);
    const SettingsShape s = settingsFor(m_o.wiringCode);
    struct Item
    {
        int kind;
        const char *name;
        QByteArray content;
    };
    const Item items[] = {
        {3, "DEMO-INS", instrumentSettings(s)}, {4, "DEMO-MEA", measurementSettings(s)},
        {5, "DEMO-LIM", limitsSettings()},      {6, "DEMO-REC", recordingSettings(s)},
        {2, "DEMO-SET", totalSetup(s, false)},
    };
    for (const Item &it : items) {
        const QString file = '.' + kindExtension(it.kind);
        const QByteArray content = it.content;
        add(it.kind, it.name, QStringLiteral("演示设置 GB限值"), when, -1,
            [file, content](const QString &base) { return writeWholeFile(base + file, content); });
    }
}

void Generator::planMeasurements()
{
    const RecordMaker *m = m_maker.get();
    const double d = m_o.durationSeconds;
    const int code = m_o.wiringCode;
    const double vahEnd = m_o.vahRecords > 0 ? double(m_o.vahRecords) * m_o.intervalSeconds : d;
    // The power-quality file's parts all span its summaries.
    const double pqEnd = m_o.pqSummaryRecords > 0 ? double(m_o.pqSummaryRecords) * 600 : d;
    const double spectrumEnd = m_o.spectrumRecords > 0 ? double(m_o.spectrumRecords) * 600 : d;
    const double powerEnd = m_o.powerRecords > 0 ? double(m_o.powerRecords) * 60 : d;
    const double step = m_o.intervalSeconds;
    const double unbalanceEnd = m_o.unbalanceRecords > 0 ? 60.0 * m_o.unbalanceRecords : d;
    const double flickerEnd = m_o.flickerRecords > 0 ? 60.0 * m_o.flickerRecords : d;
    const auto dips = disturbancesIn(0, d, true);
    QVector<Disturbance> inrush, transients, triggers;
    for (const Disturbance &x : m_net->disturbances()) {
        if (x.kind == DisturbanceKind::Inrush)
            inrush.append(x);
        if (x.kind == DisturbanceKind::Transient)
            transients.append(x);
        if (x.changesVoltage() || x.kind == DisturbanceKind::Transient)
            triggers.append(x);
    }
    // The triggers of the span; a count asked for repeats their kinds one a
    // minute (a span too short for any repeats one dip of a phase).
    const auto triggerRecords = [m, this](QVector<Disturbance> list) {
        QVector<Record> out;
        if (m_o.triggerRecords <= 0) {
            for (const Disturbance &x : list)
                out.append(m->trigger(x));
            return out;
        }
        if (list.isEmpty())
            list.append({DisturbanceKind::Dip, 60.0, 0.2, 0b001u, 0.8});
        out.reserve(m_o.triggerRecords);
        for (int i = 0; i < m_o.triggerRecords; ++i) {
            Disturbance x = list[i % list.size()];
            x.start = 60.0 * (i + 1);
            out.append(m->trigger(x));
        }
        return out;
    };
    const auto eventRecords = [m](const QVector<Disturbance> &list, bool trigger) {
        QVector<Record> out;
        for (const Disturbance &x : list)
            out.append(trigger ? m->trigger(x) : m->dipSwell(x));
        return out;
    };
    struct Item
    {
        int kind;
        QString what;
        std::function<bool(const QString &)> write;
    };
    const std::vector<Item> items = {
        {7, QStringLiteral("电压电流频率"),
         [=](const QString &b) {
             return series(part(b, 0), 0, vahEnd, step, [m](double t0, double t1) { return m->vah(t0, t1); });
         }},
        {8, QStringLiteral("骤升骤降"),
         [=](const QString &b) { return records(part(b, 0), eventRecords(dips, false)); }},
        {9, QStringLiteral("谐波"),
         [=](const QString &b) {
             return series(part(b, 0), 0, spectrumEnd, 600,
                           [m](double t0, double t1) { return m->harmonic(t0, t1); });
         }},
        {10, QStringLiteral("间谐波"),
         [=](const QString &b) {
             return series(part(b, 0), 0, spectrumEnd, 600,
                           [m](double t0, double t1) { return m->interharmonic(t0, t1); });
         }},
        {11, QStringLiteral("功率和电能"),
         [=](const QString &b) {
             auto energy = std::make_shared<EnergyCounters>();
             return series(part(b, 0), 0, powerEnd, 60,
                           [m, energy](double t0, double t1) { return m->powerEnergy(t0, t1, *energy); });
         }},
        {12, QStringLiteral("不平衡"),
         [=](const QString &b) {
             return series(part(b, 0), 0, unbalanceEnd, 60,
                           [m](double t0, double t1) { return m->unbalance(t0, t1); });
         }},
        {13, QStringLiteral("闪变"),
         [=](const QString &b) {
             return series(part(b, 0), 0, flickerEnd, 60,
                           [m](double t0, double t1) { return m->flicker1M(t0, t1); }) &&
                    series(part(b, 1), 0, flickerEnd, 600,
                           [m](double t0, double t1) { return m->flickerPst(t0, t1); }) &&
                    series(part(b, 2), 0, flickerEnd, 7200,
                           [m](double t0, double t1) { return m->flickerPlt(t0, t1); }) &&
                    records(part(b, 4), eventRecords(dips, false));
         }},
        {14, QStringLiteral("浪涌电流"),
         [=](const QString &b) { return records(part(b, 0), eventRecords(inrush, false)); }},
        {15, QStringLiteral("电能质量"),
         [=](const QString &b) {
             return series(part(b, 0), 0, pqEnd, 600,
                           [m](double t0, double t1) { return m->pqSummary(t0, t1); }) &&
                    series(part(b, 1), 0, pqEnd, 60,
                           [m](double t0, double t1) { return m->flicker1M(t0, t1); }) &&
                    series(part(b, 2), 0, pqEnd, 600,
                           [m](double t0, double t1) { return m->flickerPst(t0, t1); }) &&
                    series(part(b, 3), 0, pqEnd, 7200,
                           [m](double t0, double t1) { return m->flickerPlt(t0, t1); }) &&
                    series(part(b, 4), 0, pqEnd, 60,
                           [m](double t0, double t1) { return m->frequency(t0, t1); }) &&
                    records(part(b, 5), eventRecords(dips, false)) && writeMeasureEventParts(b, 6, 0, d) &&
                    records(part(b, 11),
                            {m->eventBlock(dips.isEmpty() ? QVector<EventItem>() : m->events(dips.first()),
                                           300)});
         }},
        {16, QStringLiteral("瞬变"),
         [=](const QString &b) { return records(part(b, 0), eventRecords(transients, false)); }},
        {17, QStringLiteral("触发录波"),
         [=](const QString &b) { return records(part(b, 0), triggerRecords(triggers)); }},
        {18, QStringLiteral("自动录波"), [this](const QString &b) { return writeWaveCapture(b); }},
    };
    for (const Item &it : items) {
        add(it.kind, stampName(kindExtension(it.kind), 0), remark(it.what, code), at(0), code, it.write);
    }
    for (int i = 0; i < m_o.screenshots; ++i) {
        const double t = d * (i + 1) / (m_o.screenshots + 1);
        add(22, stampName("SCR", t) + '-' + QString::number(i + 1), QStringLiteral("演示截屏"), at(t), code,
            [=](const QString &b) {
                return writeWholeFile(part(b, 0), toRgb565(renderScreen(Screen(i % 3), *m, t)));
            });
    }
}

bool Generator::writeWaveCapture(const QString &base) const
{
    const RecordMaker *m = m_maker.get();
    const double d = m_o.durationSeconds;
    const double waveEnd = m_o.waveRecords > 0 ? 600.0 * m_o.waveRecords : d;
    const double waveformEnd = m_o.waveformRecords > 0 ? 600.0 * m_o.waveformRecords : d;
    return series(part(base, 0), 0, waveEnd, 600, [m](double t0, double t1) { return m->wave(t0, t1); }) &&
           series(part(base, 2), 0, waveformEnd, 600, [m](double t0, double) { return m->waveform(t0); });
}

void Generator::planEvents()
{
    if (m_o.eventEntries >= 0) {
        planEventEntries(m_o.eventEntries);
        return;
    }
    const double d = m_o.durationSeconds;
    const int secondOfDay = m_o.start.time().msecsSinceStartOfDay() / 1000;
    int lastDay = -1;
    for (const Disturbance &x : m_net->disturbances()) {
        const int day = int((secondOfDay + x.start) / 86400);
        const bool firstOfDay = day != lastDay;
        lastDay = day;
        const double d0 = std::max(0.0, day * 86400.0 - secondOfDay),
                     d1 = std::min(d, d0 + 86400.0 - (d0 > 0 ? 0 : secondOfDay));
        // Catalogue entries name their part: 1 for every recording, 3 to 7 once a day.
        QStringList extensions{"001"};
        if (firstOfDay)
            extensions << "003"
                       << "004"
                       << "005"
                       << "006"
                       << "007";
        addEventRecording(x, extensions, d0, d1);
    }
}

void Generator::planEventEntries(int entries)
{
    // The span's disturbances over again, every fourth recording with its
    // limit parts, until the entries are catalogued.
    const QVector<Disturbance> &all = m_net->disturbances();
    const QStringList full{"001", "003", "004", "005", "006", "007"};
    for (int k = 0; entries > 0 && !all.isEmpty(); ++k) {
        const QStringList extensions = (k % 4 == 0 ? full : QStringList{"001"}).mid(0, entries);
        entries -= extensions.size();
        addEventRecording(all[k % all.size()], extensions, 0, m_o.durationSeconds);
    }
}

void Generator::addEventRecording(const Disturbance &x, const QStringList &extensions, double d0, double d1)
{
    const RecordMaker *m = m_maker.get();
    m_eventDisturbances.append(x);
    m_eventPlanIndex.append(int(m_planned.size()));
    Planned &p = add(24, stampName("EVN", x.start) + '-' + QString::number(m_eventDisturbances.size() % 100),
                     QStringLiteral("演示事件"), at(x.start), m_o.wiringCode, nullptr);
    p.entryExtensions = extensions;
    const bool limitParts = extensions.size() > 1;
    p.write = [=](const QString &b) {
        const QVector<EventItem> items = m->events(x);
        QVector<Record> waves;
        for (const EventItem &e : items)
            waves.append(m->eventWaveform(e.time - 0.04));
        bool ok = records(part(b, 1), {m->eventBlock(items, 300)}) && records(part(b, 2), waves);
        if (ok && limitParts) {
            QVector<Record> dips;
            for (const Disturbance &y : disturbancesIn(d0, d1, true))
                dips.append(m->dipSwell(y));
            ok = records(part(b, 3), bodies(flaggedSummaries(d0, d1), 792)) && records(part(b, 4), dips) &&
                 records(part(b, 5), eventFileRecords(flaggedPst(d0, d1), 16, 24)) &&
                 records(part(b, 6), eventFileRecords(flaggedPlt(d0, d1), 16, 24)) &&
                 records(part(b, 7), eventFileRecords(flaggedFrequency(d0, d1), 12, 20));
        }
        return ok;
    };
}

void Generator::planTask()
{
    const RecordMaker *m = m_maker.get();
    const double len = std::min(3600.0, double(m_o.durationSeconds));
    const double t0 = std::clamp(std::floor((m_o.durationSeconds * 0.402 - 1200) / 60) * 60, 0.0,
                                 m_o.durationSeconds - len);
    const double t1 = t0 + len;
    const SettingsShape s = settingsFor(m_o.wiringCode);
    TaskShape task;
    // VAH, dips and swells, harmonics, interharmonics, power, unbalance, flicker, power quality, waves.
    task.measureFlags =
        1u << 0 | 1u << 1 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 8 | 1u << 11;
    task.name = QStringLiteral("演示任务");
    task.remark = QStringLiteral("配变低压侧一小时电能质量测试");
    task.taskId = "T" + at(t0).toString("yyyyMMdd") + "-01";
    task.plannedDate = at(t0).date();
    task.setupName = "DEMO-SET";
    const auto dips = disturbancesIn(t0, t1, true);
    add(1, "TASK-" + at(t0).toString("MMdd"), task.remark, at(t0), -1, [=](const QString &b) {
        QVector<Record> dipRecords;
        for (const Disturbance &x : dips)
            dipRecords.append(m->dipSwell(x));
        auto energy = std::make_shared<EnergyCounters>();
        return writeWholeFile(b + ".TSK", taskBlock(task)) &&
               writeWholeFile(b + ".SET", totalSetup(s, true)) &&
               series(part(b, 0), t0, t1, 3, [m](double a, double z) { return m->vah(a, z); }) &&
               records(part(b, 1), dipRecords) &&
               series(part(b, 2), t0, t1, 60, [m](double a, double z) { return m->harmonic(a, z); }) &&
               series(part(b, 3), t0, t1, 60, [m](double a, double z) { return m->interharmonic(a, z); }) &&
               series(part(b, 4), t0, t1, 60,
                      [m, energy](double a, double z) { return m->powerEnergy(a, z, *energy); }) &&
               series(part(b, 5), t0, t1, 60, [m](double a, double z) { return m->unbalance(a, z); }) &&
               series(part(b, 8), t0, t1, 600, [m](double a, double z) { return m->pqSummary(a, z); }) &&
               series(part(b, 11), t0, t1, 600, [m](double a, double z) { return m->wave(a, z); }) &&
               series(part(b, 22), t0, t1, 600, [m](double a, double) { return m->waveform(a); }) &&
               series(part(b, 12), t0, t1, 60, [m](double a, double z) { return m->flicker1M(a, z); }) &&
               series(part(b, 13), t0, t1, 600, [m](double a, double z) { return m->flickerPst(a, z); }) &&
               records(part(b, 14), {}) // no two-hour value within one hour
               && series(part(b, 15), t0, t1, 60, [m](double a, double z) { return m->frequency(a, z); }) &&
               writeMeasureEventParts(b, 16, t0, t1);
    });
}

void Generator::planSpecials()
{
    const RecordMaker *m = m_maker.get();
    const double d = m_o.durationSeconds;
    const double ctAt = std::floor(d * 0.6), errAt = std::floor(d * 0.3);
    add(26, stampName("CTB", ctAt), QStringLiteral("演示数据 CT变比测试 200/5"), at(ctAt), m_o.wiringCode,
        [=](const QString &b) {
            return series(part(b, 0), ctAt, ctAt + 3600, 60,
                          [m](double, double t1) { return m->ctRatio(t1); });
        });

    add(25, stampName("ERR", errAt), QStringLiteral("演示数据 电能表误差与直流充电桩"), at(errAt),
        m_o.wiringCode, [=](const QString &b) {
            auto energy = std::make_shared<double>(0.0);
            return series(part(b, 0), errAt, errAt + 3600, 60,
                          [m](double, double t1) { return m->meterError(t1); }) &&
                   series(part(b, 1), errAt, errAt + 7200, 60, [m, energy](double, double t1) {
                       *energy += 520 * 80 * 0.95 / 1000 / 60; // about 41.6 kW for a minute
                       return m->dcCharger(t1, *energy);
                   });
        });
}

void Generator::planVahPerFamily()
{
    const int mainFamily = wiringFamily(m_o.wiringCode);
    for (int code : {2, 0, 9, 7, 8}) {
        if (wiringFamily(code) == mainFamily)
            continue;
        m_extraMakers.push_back(std::make_unique<RecordMaker>(*m_net, code, m_o.start, m_uScale));
        const RecordMaker *m = m_extraMakers.back().get();
        const double d = m_o.durationSeconds;
        add(7, "VAH-W" + QString::number(code), remark(QStringLiteral("电压电流频率"), code), at(0), code,
            [=](const QString &b) {
                return series(part(b, 0), 0, d, 60, [m](double t0, double t1) { return m->vah(t0, t1); });
            });
    }
}

void Generator::planBadInputs()
{
    const RecordMaker *m = m_maker.get();
    add(7, "BAD-NOSET", QStringLiteral("坏数据: 没有.SET文件"), at(0), -1, [=](const QString &b) {
        return series(part(b, 0), 0, 600, 1, [m](double t0, double t1) { return m->vah(t0, t1); });
    });

    add(9, "BAD-TRUNC", QStringLiteral("坏数据: 数据文件被截断"), at(0), m_o.wiringCode,
        [=](const QString &b) {
            const QByteArray bytes = m->harmonic(0, 600).data() + m->harmonic(600, 1200).data();
            return writeWholeFile(part(b, 0), bytes + m->harmonic(1200, 1800).data().left(5000));
        });

    add(7, "BAD-PATH", QStringLiteral("坏数据: 存储路径指向库外"), at(0), -1, nullptr).hostilePath =
        "MYDB/DATA/00000007/../../../../etc/passwd";
}

bool Generator::run(Summary *summary)
{
    Summary local;
    Summary &s = summary ? *summary : local;
    if (QFileInfo::exists(m_o.parentFolder + "MYDB")) {
        s.error = "a store already exists in " + m_o.parentFolder;
        return false;
    }
    StoreWriter store(m_o.parentFolder);
    if (!QDir().mkpath(m_o.parentFolder) || !store.createTree()) {
        s.error = "cannot create the store folders in " + m_o.parentFolder;
        return false;
    }
    if (m_o.eventEntries >= 0) {
        planEvents();
    } else {
        planSettings();
        planMeasurements();
        planEvents();
        planTask();
        planSpecials();
    }
    if (m_o.vahPerWiringFamily)
        planVahPerFamily();
    if (m_o.badInputs)
        planBadInputs();

    // The analyser stores files in time order: numbers and slots follow it.
    std::vector<int> order(m_planned.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_planned[size_t(a)].storedAt < m_planned[size_t(b)].storedAt;
    });
    for (int i : order)
        if (m_planned[size_t(i)].hostilePath.isEmpty())
            m_planned[size_t(i)].number = store.drawNumber(m_planned[size_t(i)].kind);
    for (int i : m_eventPlanIndex)
        m_eventPaths.append((kindFolder(24) + eightDigits(m_planned[size_t(i)].number) + ".001").toLatin1());

    for (int i : order) {
        const Planned &p = m_planned[size_t(i)];
        if (!p.hostilePath.isEmpty())
            continue;
        const QString base = store.path(kindFolder(p.kind) + eightDigits(p.number));
        const bool ok = (p.wiringCode < 0 ||
                         writeWholeFile(base + ".SET", totalSetup(settingsFor(p.wiringCode), true))) &&
                        p.write(base);
        if (!ok) {
            s.error = "cannot write " + base;
            return false;
        }
    }
    for (int i : order) {
        const Planned &p = m_planned[size_t(i)];
        CatalogueEntry e;
        e.kind = p.kind;
        e.name = p.name;
        e.remark = p.remark;
        e.storedAt = p.storedAt;
        if (p.kind == 1) {
            e.taskSource = 0;
            e.taskDone = 1;
        }
        const QStringList extensions = p.hostilePath.isEmpty() ? p.entryExtensions : QStringList{QString()};
        for (const QString &ext : extensions) {
            const QString relative = kindFolder(p.kind) + eightDigits(p.number) + '.' + ext;
            e.storePath = p.hostilePath.isEmpty() ? relative.toLatin1() : p.hostilePath;
            // Settings: their content; a task: 0; event parts: their own part; others: part 0.
            QString sized;
            if (p.kind >= 2 && p.kind <= 6)
                sized = relative;
            else if (p.kind == 24)
                sized = relative;
            else if (p.kind != 1)
                sized = kindFolder(p.kind) + eightDigits(p.number) + ".000";
            e.size = sized.isEmpty() || !p.hostilePath.isEmpty()
                         ? 0u
                         : uint32_t(QFileInfo(store.path(sized)).size());
            if (!store.registerEntry(e)) {
                s.error = "cannot register " + relative;
                return false;
            }
        }
    }
    if (!store.saveCounters()) {
        s.error = "cannot write the counter files";
        return false;
    }
    s.entries = store.registered();
    for (QDirIterator it(m_o.parentFolder + "MYDB", QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        it.next();
        s.bytes += it.fileInfo().size();
    }
    return true;
}

} // namespace

bool generateDemoStore(const Options &options, Summary *summary)
{
    Generator g(options);
    return g.run(summary);
}

bool writeParentPathFile(const QString &file, const QString &parentFolder)
{
    QString path = QFileInfo(parentFolder).absoluteFilePath();
    if (!path.endsWith('/'))
        path += '/';
    QFile f(file);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&f);
    out << path;
    return out.status() == QDataStream::Ok && f.flush();
}

} // namespace demo
