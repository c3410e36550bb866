/*
 * Passes trigger contacts up to the movement component among its parents: a shield stops TRAP, but
 * TRAP_TELE kills regardless.
 */
#include "bots/ai_hit_box.h"

#include "bots/ai_bot_movement.h"
#include "engine/physics/collider.h"
#include "framework/tag_const.h"

void AiHitBox::OnCreate() { _ai = Object().GetInParents<AIBotMovement>(); }

void AiHitBox::OnTriggerEnter(Collider& other) {
    const SceneObject& touched = other.Object();
    if (touched.HasTag(TagConst::TRAP_TELE) || (touched.HasTag(TagConst::TRAP) && !_ai->IsShield())) _ai->Die();
}
