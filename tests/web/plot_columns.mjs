// The plot's column mapping as the tests compute it by hand (tests/plot_columns.h for the desktop's
// tests): the angle θ lies in column x = round(θ · 1351.35) + 500, 1351.35 columns per radian.

// The column of the angle whose sine is given (θ ≥ 0: Math.round rounds halves up, as lround does there).
export const columnOfSine = sine => Math.round(Math.asin(sine) * 1351.35) + 500;

// The right-hand column of the k-th order maximum of wavelength λ (nm) behind the grating g (µm).
export const peakColumn = (gMicrometres, lambdaNm, k) => columnOfSine(k * lambdaNm / (gMicrometres * 1000));

// Half a column of the angle grid as an error of λ = g · sin θ / k: the most a wavelength measured
// on the grid may miss.
export function halfColumnError(gMicrometres, lambdaNm, k) {
    const theta = Math.asin(k * lambdaNm / (gMicrometres * 1000));
    return gMicrometres * 1000 * Math.cos(theta) * (0.5 / 1351.35) / k;
}
