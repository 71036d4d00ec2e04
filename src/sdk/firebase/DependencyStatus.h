#pragma once
// The result of Firebase's dependency check.
namespace qv::firebase {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavilableMissing,  // the SDK's own spelling
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

const char* dependencyStatusName(DependencyStatus status);

}  // namespace qv::firebase
