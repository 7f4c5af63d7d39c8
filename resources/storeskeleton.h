#pragma once
// The built-in empty store, unpacked into a folder that holds no store.
// It lives in the static library tarn_resources, which tarn_store links;
// unzipToFolder registers it, so every program that can unpack it has it.

inline constexpr const char kStoreSkeletonResource[] = ":/tarn/MYDB.zip";

// Registers ":/tarn/MYDB.zip" (idempotent). Also keeps the resource linked in.
void initStoreSkeletonResource();
