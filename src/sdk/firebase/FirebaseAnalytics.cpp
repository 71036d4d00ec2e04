#include "sdk/firebase/FirebaseAnalytics.h"

#include <atomic>

namespace qv::firebase {
namespace {
std::atomic<bool> collectionEnabled{false};
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled = enabled; }
bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() { return collectionEnabled.load(); }

}  // namespace qv::firebase
