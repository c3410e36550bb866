#include "flow/pickups/collect_in_map_fly_targets.h"

#include "framework/singletons/instance_slot.h"

CollectInMapFlyTargets* CollectInMapFlyTargets::Instance() { return InstanceSlot<CollectInMapFlyTargets>().Get(); }

// TODO(data): the bursts
void CollectInMapFlyTargets::Show(CollectInMapType, float) {}
void CollectInMapFlyTargets::Play(CollectInMapType, float) {}
void CollectInMapFlyTargets::PlayJumpPowerAdd(float) {}
void CollectInMapFlyTargets::OnCreate() {}
