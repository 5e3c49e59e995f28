// Layer library placeholder; replaced as the layer fills in.
