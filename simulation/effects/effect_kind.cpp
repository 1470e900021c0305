/*
 * Maps each effect kind to the state it starts in, using the ordered kind numbers: fixed kinds are
 * matched exactly and ranges are matched by the first kind beyond them. For example, kind 20 is in
 * the blown-up range; (20 - 13) / 7 = 1, so it starts in EffectBlownUpCovering. Kinds 6 to 12,
 * including the egg-shell bursts, start as EffectBurst.
 */
#include "simulation/effects/effect_kind.h"

EffectState InitialEffectState(EffectKind kind)
{
    if (kind == kEffectBombWick) return EffectWick;
    if (kind == kEffectBombExplosion) return EffectExplosion;
    if (kind < kEffectChickenFeathers) return EffectFlying;
    if (kind < kEffectChickenFeatherBurst) return EffectFeathers;
    if (kind < kEffectFirstBlownUp) return EffectBurst;
    if (kind < kEffectFirstBlownUp + kBlownUpGroupCount * kBlownUpStageCount)
        return static_cast<EffectState>(EffectBlownUp + (kind - kEffectFirstBlownUp) / kBlownUpGroupCount);
    if (kind == kEffectExtraTimeChicken) return EffectExtraTimeChicken;
    if (kind == kEffectExtraTimeChicken + 1) return EffectExtraTimeDuck;
    if (kind == kEffectSuperPickup) return EffectSuperPickup;
    if (kind == kEffectRadioactivePickup) return EffectRadioactivePickup;
    if (kind < kEffectFirstKeyDuck) return EffectKeyChicken;
    if (kind < kEffectMinimumSpeedPickup) return EffectKeyDuck;
    return EffectMinimumSpeed;
}
