#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: one offscreen Qt application per program and the way a
// target reports a rule that an input broke.
namespace fuzzing {

// Starts the program's Qt application once, offscreen. Its user folders (the state file's,
// the cache) are its own, so that several programs run side by side, and go at its end.
void startApplication(int* argc, char*** argv);

// The cache folder of this program (common::CacheDirectory's root), its own like its user folders.
QString cacheFolder();

// The device runs the edition whose application id names the accounts' cache folders.
void setEdition();

QByteArray bytes(const uint8_t* data, size_t size);

// Writes the bytes into the file, making its folder; a file that cannot be written fails.
void writeFile(const QString& path, const QByteArray& bytes);

// Ends the program as a crash, so that the fuzzer keeps the input.
[[noreturn]] void fail(const QString& rule);

// Deletes what was disposed of, so that nothing of one input outlives it.
void dropDisposed();

} // namespace fuzzing
