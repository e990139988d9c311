// Where the touch and mouse tests aim, in world units (content/scenes/*.json; the autoplay taps
// the same points), or as a fraction of the view for what the overlay draws.
export const PLAY = [-0.5, -0.4165];
export const FRAME_BUTTON = [4.67, -1.3];        // the red button
export const FRAME_BUTTON_LOWER = [4.67, -2.6];  // the same button's collider, below the button
export const DOOR = [-3.06, 2.11];               // the door on its lifter
export const DOOR_FITTED = [-0.1, 0.35];         // over the car body, where the door fits
// The full-screen ad's Close button (app/ad_overlay.cpp: 260 x 80 at the middle of a 1280 x 720
// overlay, its top at 470).
export const AD_CLOSE = [0.5, 510 / 720];
