#pragma once
// NpcSalesman: the vehicle dealer. Designer callbacks choose a vehicle, then a colour; the colour
// choice drops the chosen vehicle 12 units above the player's character, which it runs over. The
// vehicle choice alone drops nothing, and starts at Car.

#include <string>

#include "shell/game.h"

namespace lifetrail {

class NpcSalesman : public Component {
    LT_REFLECT(NpcSalesman);

public:
    enum class Vehicle { Car = 0, Helicopter = 1, Yacht = 2 };
    enum class VehicleColor { Red = 0, Blue = 1, Green = 2 };

    void SelectCar() { _selectedVehicle = Vehicle::Car; }
    void SelectHelicopter() { _selectedVehicle = Vehicle::Helicopter; }
    void SelectYacht() { _selectedVehicle = Vehicle::Yacht; }
    void RedColor() { SelectColor(VehicleColor::Red); }
    void BlueColor() { SelectColor(VehicleColor::Blue); }
    void GreenColor() { SelectColor(VehicleColor::Green); }
    /// Drops the chosen vehicle above the player's character, unrotated, under the salesman.
    void SpawnVehicleAtPlayerPos();

private:
    void SelectColor(VehicleColor color);
    const std::string& SelectedTemplate() const;

    // The nine vehicle templates, each carrying a Vehicle and a rigid body.
    std::string _redCar, _blueCar, _greenCar;
    std::string _redHelicopter, _blueHelicopter, _greenHelicopter;
    std::string _redYacht, _blueYacht, _greenYacht;
    Ref<Transform> _playerTransform;
    Vehicle _selectedVehicle = Vehicle::Car;
    VehicleColor _selectedColor = VehicleColor::Red;
};

}  // namespace lifetrail
