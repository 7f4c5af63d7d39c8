#pragma once
// The body of a power and energy record. The store hands whole 808-byte
// records (PowerEnergyRecord: body bytes, then the time stamp); the body is
// four bytes, the Max, Avg and Min blocks of 66 four-byte slots, and four
// more bytes. Fields are named by the stems of the options' check boxes.

#include "store/records.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct PowerEnergyValues
{
    float UaRms, IaRms, UbRms, IbRms, UcRms, IcRms;
    uint8_t unnamed24[8];
    float Pa, Pb, Pc, Ptot;
    float Qa, Qb, Qc, Qtot;
    float Sa, Sb, Sc, Stot;
    float Pa1, Pb1, Pc1, Ptot1;
    float Sa1, Sb1, Sc1, Stot1;
    float PaPF, PbPF, PcPF, PtotPF;
    float ADPF, BDPF, CDPF, TOTDPF;
    float Sah, Sbh, Sch, Stoth;
    float Sunb;
    float WhAValue, WhBValue, WhCValue, WhTotValue;
    float WhFundAValue, WhFundBValue, WhFundCValue, WhFundTotValue;
    float WhAInValue, WhBInValue, WhCInValue, WhTotInValue;
    float WhAOutValue, WhBOutValue, WhCOutValue, WhTotOutValue;
    float VarhAValue, VarhBValue, VarhCValue, VarhTotValue;
    float VAhAValue, VAhBValue, VAhCValue, VAhTotValue;
    uint8_t unnamed260[4];
};

struct PowerEnergyBody
{
    uint8_t headBytes[4];
    PowerEnergyValues maxValues;
    PowerEnergyValues avgValues;
    PowerEnergyValues minValues;
    uint8_t tailBytes[4];
};
#pragma pack(pop)

static_assert(sizeof(PowerEnergyValues) == 264);
static_assert(offsetof(PowerEnergyValues, UcRms) == 16 && offsetof(PowerEnergyValues, IcRms) == 20);
static_assert(offsetof(PowerEnergyValues, Pa) == 32 && offsetof(PowerEnergyValues, Qa) == 48);
static_assert(offsetof(PowerEnergyValues, Sa) == 64 && offsetof(PowerEnergyValues, Pa1) == 80);
static_assert(offsetof(PowerEnergyValues, Sa1) == 96 && offsetof(PowerEnergyValues, PaPF) == 112);
static_assert(offsetof(PowerEnergyValues, ADPF) == 128 && offsetof(PowerEnergyValues, Sah) == 144);
static_assert(offsetof(PowerEnergyValues, Sunb) == 160 && offsetof(PowerEnergyValues, WhAValue) == 164);
static_assert(offsetof(PowerEnergyValues, WhFundAValue) == 180 &&
              offsetof(PowerEnergyValues, WhAInValue) == 196);
static_assert(offsetof(PowerEnergyValues, WhAOutValue) == 212 &&
              offsetof(PowerEnergyValues, VarhAValue) == 228);
static_assert(offsetof(PowerEnergyValues, VAhAValue) == 244 &&
              offsetof(PowerEnergyValues, VAhTotValue) == 256);
static_assert(offsetof(PowerEnergyBody, maxValues) == 4 && offsetof(PowerEnergyBody, avgValues) == 268);
static_assert(offsetof(PowerEnergyBody, minValues) == 532 && offsetof(PowerEnergyBody, tailBytes) == 796);
static_assert(sizeof(PowerEnergyBody) == sizeof(PowerEnergyRecord::body));
static_assert(sizeof(PowerEnergyRecord) == 808 && offsetof(PowerEnergyRecord, time) == 800);

// Block offset of a named field, e.g. POWER_FIELD(Ptot) == 44.
#define POWER_FIELD(name) int(offsetof(PowerEnergyValues, name))

// The statistic blocks, in stored order.
enum PowerStat { PowerMax = 0, PowerAvg = 1, PowerMin = 2 };

// Byte offset in the record of the field at `field` of the block of `stat`.
constexpr int powerValueOffset(int stat, int field)
{
    return int(offsetof(PowerEnergyBody, maxValues)) + stat * int(sizeof(PowerEnergyValues)) + field;
}

// One float of the record (alignment-safe).
inline float powerValue(const PowerEnergyRecord &r, int stat, int field)
{
    float v;
    std::memcpy(&v, r.body + powerValueOffset(stat, field), sizeof v);
    return v;
}
