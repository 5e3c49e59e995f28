#pragma once

#include "options/IniFile.h"

#include <memory>

// The INI store with its text in memory in place of a file, so that the
// fuzzers run the store's own reading, editing and writing without touching
// the disk. Stores made with Sharing() keep one text, as two stores on one
// file do.
class TFuzzMemoryIniFile : public TIniFile
{
public:
    explicit TFuzzMemoryIniFile(QByteArrayView bytes = {})
        : TIniFile(QStringLiteral("memory")), FText(std::make_shared<TStoredBytes>())
    {
        FText->Bytes = bytes.toByteArray();
        FText->Exists = !bytes.isEmpty();
    }

    std::unique_ptr<TFuzzMemoryIniFile> Sharing() const
    {
        auto other = std::make_unique<TFuzzMemoryIniFile>();
        other->FText = FText;
        return other;
    }

    QByteArray Text() const { return FText->Bytes; }

protected:
    TStoredBytes ReadBytes() const override { return *FText; }
    bool WriteBytes(const QByteArray &bytes) override
    {
        FText->Bytes = bytes;
        FText->Exists = true;
        return true;
    }

private:
    std::shared_ptr<TStoredBytes> FText;
};
