#pragma once
// The built-in empty store, unpacked into a folder that holds no store.
// Link tarn_resources (an object library) into the executable that reads it.

inline constexpr const char kStoreSkeletonResource[] = ":/tarn/MYDB.zip";
