/*
 * Lists the load steps of the pet tables, each with a number, a loader and the file names for that
 * loader.
 */
#include "config/LoadSteps.h"
#include "config/pet/CutePetCfg.h"
#include "config/pet/IllustrationsCfg.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/pet/PetAssistCfg.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetEquipCfg.h"
#include "config/pet/PetEvolutionCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "config/pet/PetPvpCfg.h"
#include "config/pet/TotemCfg.h"

namespace {

// File names must follow the loader's parameter order: the evolution loader takes nodes before
// materials, and the equipment loader takes resonance, intensify, part, quality. The pet templates
// have to be loaded before the evolution step, which looks pets up. The two totem loaders get no
// names here because they name their files themselves.
const LoadSteps kSteps{
    {16, PetCfg::load, "pet.ini", "petGrowth.ini", "petStar.ini"},
    {37, PetPvpCfg::load, "petpvp.ini"},
    {48, PetAdventureCfg::load, "petAdventureCopy.ini"},
    {51, PetAdventureRobotPetsForRentCfg::load, "robot_petAdventure.ini"},
    {78, [](const std::string& path) { IllustrationsCfg::load(path); }, "PetCollect.ini"},
    {83, SysTotemCfgMgr::load},
    {86, PetAssistCfg::load, "petAssist.ini"},
    {87, PetPvpRedemptionCfg::load, "petpvpredemption.ini"},
    {94, PetMergeCfg::load, "petMerge.ini"},
    {98, TotemMultiLanguage::load},
    {102, PetEvolutionCfgMgr::load, "PetEvolutionNode.ini", "PetEvolutionMaterial.ini"},
    {125, PetEquipMgr::loadAll, "PetEquipIntensifyResonance.ini", "PetEquipIntensify.ini", "PetEquipPart.ini",
     "PetEquipQua.ini"},
    {139, CutepetModCfgMgr::load, "cutePetmode.ini"},
    {140, CutepetBubbleDesCfgMgr::load, "cutepetBubbleDes.ini"},
    {LoadStep::kNotAtStartUp, PetEvolutionRestitutionCfg::load, "PetEvolutionRestitution.ini"},
};

}  // namespace
