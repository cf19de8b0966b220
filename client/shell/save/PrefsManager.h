#pragma once

#include <QString>

namespace zovu::client {

/// The game's way to the preferences. Setters do not save.
class PrefsManager {
public:
    static int GetInt(const QString& key, int defaultValue = 0);
    static float GetFloat(const QString& key, float defaultValue = 0);
    static QString GetString(const QString& key, const QString& defaultValue = {});
    static bool GetBool(const QString& key, bool defaultValue = false);
    static bool HasKey(const QString& key);

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);
    static void SetBool(const QString& key, bool value);

    /// Writes the preferences to disk, raising the saved game's revision if its record changed, then asks for a cloud
    /// save. Inside a `SaveBatch` it only notes that a save is due.
    static void Save();
    /// Writes the preferences to disk, and nothing more; inside a `SaveBatch`, it too waits for the batch's save.
    static void SaveLocally();

    /// While one lives, saves wait for it, so that all that one action changes reaches the disk in one write or not
    /// at all. The last batch to end saves once if anything asked for a save; one ended by an exception does not.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        int uncaught_;
    };

    /// Whether a batch is open.
    static bool IsBatching();

    /// Asks for a cloud save, which comes at most once in two seconds: a request within that window waits for its end.
    static void SaveToCloudIfAuthenticated();

    /// The loader's start hook.
    static void Initialize();

private:
    /// Notes a save that a batch holds back, and says whether it did.
    static bool Defer();

    int batchDepth_ = 0;
    bool saveDue_ = false;
};

}  // namespace zovu::client
