#pragma once
// The record that names one stored file, and the block list that describes
// a stored content. Both are written to disk byte for byte.

#include <QMetaType>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct FILE_INFO
{
    char name[12];            // display name, GBK, at most 11 bytes of text
    int32_t kind;             // file kind 1..29
    char modified[20];        // "yyyy-MM-dd hh:mm:ss"
    char remark[225];         // GBK, at most 224 bytes of text
    uint8_t origin;           // 3 = made on the PC, 2 = never overwritten by the save dialog
    uint8_t taskSource;       // tasks: copied from the task block
    uint8_t taskDone;         // tasks: 1 when completed
    uint8_t deleted;          // 1 = deleted; list readers skip it
    uint8_t reserved265[3];   // passed on as read
    int32_t reserved268;      // written 0 when stored
    char reserved272[20];     // written 0 by the save dialog
    char storedAt[20];        // "yyyy-MM-dd hh:mm:ss": selects the DATE/TYPEDATE lists
    char storePath[60];       // MYDB/<folder>/NNNNNNNN.EXT relative to the parent folder
    uint32_t size;            // content size in bytes
    int32_t masterSlot;       // slot in the master list file, 0..998
    uint32_t masterFile;      // number of that master list file
    int32_t typeSlot;         // slot in the TYPE list file, 0..998
    uint32_t typeFolder;      // number of that TYPE list file
    int32_t dateSlot;         // slot in the DATE list
    int32_t reserved396;      // written 0 when stored
    int32_t typeDateSlot;     // slot in the TYPEDATE list
    int32_t reserved404;      // written 0 when stored
    uint8_t reserved408[60];  // passed on as read
};
#pragma pack(pop)

static_assert(sizeof(FILE_INFO) == 468, "FILE_INFO is 468 bytes on disk");
static_assert(offsetof(FILE_INFO, kind) == 12);
static_assert(offsetof(FILE_INFO, modified) == 16);
static_assert(offsetof(FILE_INFO, remark) == 36);
static_assert(offsetof(FILE_INFO, origin) == 261);
static_assert(offsetof(FILE_INFO, taskSource) == 262);
static_assert(offsetof(FILE_INFO, taskDone) == 263);
static_assert(offsetof(FILE_INFO, deleted) == 264);
static_assert(offsetof(FILE_INFO, reserved265) == 265);
static_assert(offsetof(FILE_INFO, reserved268) == 268);
static_assert(offsetof(FILE_INFO, reserved272) == 272);
static_assert(offsetof(FILE_INFO, storedAt) == 292);
static_assert(offsetof(FILE_INFO, storePath) == 312);
static_assert(offsetof(FILE_INFO, size) == 372);
static_assert(offsetof(FILE_INFO, masterSlot) == 376);
static_assert(offsetof(FILE_INFO, masterFile) == 380);
static_assert(offsetof(FILE_INFO, typeSlot) == 384);
static_assert(offsetof(FILE_INFO, typeFolder) == 388);
static_assert(offsetof(FILE_INFO, dateSlot) == 392);
static_assert(offsetof(FILE_INFO, reserved396) == 396);
static_assert(offsetof(FILE_INFO, typeDateSlot) == 400);
static_assert(offsetof(FILE_INFO, reserved404) == 404);
static_assert(offsetof(FILE_INFO, reserved408) == 408);

constexpr int kFileInfoSize = 468;

Q_DECLARE_METATYPE(FILE_INFO)

// One block of a stored content: the bytes belong to the caller.
struct Block
{
    uint32_t length;
    char *data;
};

// The content of one stored file (or one record) as blocks written back to back.
struct BlockList
{
    FILE_INFO *entry = nullptr;
    int32_t entryLength = kFileInfoSize;
    Block *blocks = nullptr;
    int32_t count = 0;
};
