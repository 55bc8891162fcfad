#pragma once
// The lane a car is in, and which car.
enum CarState : int {
    car_normal = 0,  // inner lane
    car_offset = 1,  // outer lane
};

enum CarDir : int {
    car_left = 0,
    car_rigth = 1,
};
