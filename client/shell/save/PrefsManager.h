#pragma once

#include <QString>
#include <limits>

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

    /// Writes the preferences to disk, then asks for a cloud save. Inside a `SaveBatch` it only notes that a save
    /// is due.
    static void Save();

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

    /// Starts a cloud save at most once in two seconds. A request within that window is dropped, not deferred.
    static void SaveToCloudIfAuthenticated();

    /// The loader's start hook.
    static void Initialize();

private:
    // Real time, so that setting the device's clock back cannot hold up saves.
    double lastCloudSaveTime_ = -std::numeric_limits<double>::infinity();
    int batchDepth_ = 0;
    bool saveDue_ = false;
};

}  // namespace zovu::client
