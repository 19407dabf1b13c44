# Copies the asset pack, its pictures, palettes and sounds only, from FROM into
# a fresh TO, leaving behind the programs that share the native build's folder.
file(REMOVE_RECURSE ${TO})
file(GLOB pack ${FROM}/*.shk ${FROM}/*.shj ${FROM}/*.shp ${FROM}/*.shw)
file(COPY ${pack} DESTINATION ${TO})
