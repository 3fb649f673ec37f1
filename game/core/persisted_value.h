#pragma once
// Reading and writing one entry of the persisted table (persisted_keys.h) in the current
// key-value store, by the entry's type. Every write goes to the store at once.

#include "engine/services/key_value_store.h"
#include "game/core/persisted_keys.h"

inline int readPersisted(const PersistedValue<int>& value) {
    return engine::KeyValueStore::current().getInt(value.key, value.fallback);
}
inline double readPersisted(const PersistedValue<double>& value) {
    return engine::KeyValueStore::current().getDouble(value.key, value.fallback);
}
inline bool readPersisted(const PersistedValue<bool>& value) {
    return engine::KeyValueStore::current().getBool(value.key, value.fallback);
}

inline void writePersisted(const PersistedValue<int>& value, int v) {
    engine::KeyValueStore::current().setInt(value.key, v);
}
inline void writePersisted(const PersistedValue<double>& value, double v) {
    engine::KeyValueStore::current().setDouble(value.key, v);
}
inline void writePersisted(const PersistedValue<bool>& value, bool v) {
    engine::KeyValueStore::current().setBool(value.key, v);
}
