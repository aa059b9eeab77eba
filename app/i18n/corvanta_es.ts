<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registre su ID de AMP para operar con valores</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Si omite este paso, podrá hacerlo más adelante pulsando el icono «ID de AMP» en la versión de escritorio</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>COMPROBANDO...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>REGISTRADO</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>Valores cotizados</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Información del activo</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Dominio del emisor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Cantidad en circulación</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID del activo</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Dirección de la billetera de valores AMP generada correctamente</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Dirección de la billetera estándar generada correctamente</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Dirección de recepción</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Formato de dirección</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Dirección AMP copiada</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Dirección Liquid copiada</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>Datos sin cegar</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Datos cegados</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Error de cotización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>Error al cargar las direcciones</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Billetera</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Ocultar vacías</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>Detalles de la dirección</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Dirección sin cegar:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID del activo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>Activo en el explorador</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Cegado</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Sin cegar</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>N.º de Tx:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Escanee el código QR con la app Auth eID para iniciar sesión</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Abra la app Auth eID en su teléfono.
2. Toque el símbolo QR en la app Auth eID.
3. Apunte la cámara al código QR de este recuadro.</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>¿No tiene la app Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Empiece aquí</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR EN EL NAVEGADOR</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registre su ID de AMP para operar con valores</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Si omite este paso, podrá hacerlo más adelante pulsando el icono «ID de AMP» en la versión de escritorio</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Dominio del emisor</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Cantidad en circulación</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Ver en el explorador</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>abrir en el explorador</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID del activo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>Mín. 30 d</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Máx. 30 d</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Var. 30 d</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Vol. 30 d</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Libre circulación</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Total emitido</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Capitalización (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Editar orden</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Precio de venta por unidad</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Precio de compra por unidad</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>¿Permitir programa local?</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>Un programa de este equipo solicita usar la billetera: podrá pedir direcciones de recepción y preparar pagos para que usted los revise.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programa: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>Huella de la clave (SHA-256, RSA de %1 bits):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>Permítalo solo si usted inició este programa y muestra la misma huella.</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>DENEGAR</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>PERMITIR</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>Transacciones cargadas: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Error al cargar las transacciones: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Cargando transacciones...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Indicador de carga de transacciones</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>Exportación de la transacción</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transacción exportada correctamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DFirstLaunch</name>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Bienvenido a Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>Sus claves, sus monedas, sus operaciones</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Se detectaron problemas de conexión. Revise su conexión de red y reinicie la app.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>CREAR BILLETERA NUEVA</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTAR BILLETERA</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Seleccione el tipo de dirección</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Billetera estándar</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Billetera de firma única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Su billetera predeterminada: los activos que contiene están protegidos por una sola clave bajo su control.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Billetera de valores AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Billetera multifirma 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Su billetera de valores, que puede contener activos con transferencia restringida, como BMN o CRVT, cuyas transacciones el emisor debe firmar conjuntamente y aprobar.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GENERAR</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>No se pudo volver a crear su billetera. Asegúrese de que las palabras coincidan exactamente con su frase de recuperación.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Conseguir Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Firme para continuar</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Crear la salida del intercambio</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Firmar la transacción de intercambio</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Firmar la transacción de intercambio fuera de línea</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Permita la exportación de la clave maestra de cegado</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Firme la transacción</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Ingrese el PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validez</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>ACEPTO</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Revisar orden limitada</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 d</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 d</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 d</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Precio de venta por unidad</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Precio de compra por unidad</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Valor total de venta:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Importe total de compra:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Tipo de firma</translation>
    </message>
    <message>
        <source>Online orders (recommended):
- Are not tied to specific UTXOs (spending UTXOs won&apos;t cancel online orders).
- Can be partially matched, making them more flexible.
- Order amount can be more than the available wallet balance.
- Allow price editing.
- Requires the application to be open and your computer to be running.

Offline orders:
- Are tied to specific UTXOs (spending UTXOs can cancel one or more orders).
- Requires exact UTXO amount and therefore may require a funding transaction and payment of network fee.
- Order amount cannot exceed available wallet balance.
- Does not allow price editing.
- Allows the application to be offline.</source>
        <translation>Órdenes en línea (recomendadas):
- No están vinculadas a UTXO concretos (gastar UTXO no cancela las órdenes en línea).
- Pueden ejecutarse parcialmente, lo que las hace más flexibles.
- La cantidad de la orden puede superar el saldo disponible en la billetera.
- Permiten editar el precio.
- Requieren que la aplicación esté abierta y su equipo encendido.

Órdenes fuera de línea:
- Están vinculadas a UTXO concretos (gastar UTXO puede cancelar una o más órdenes).
- Requieren un UTXO de la cantidad exacta, por lo que pueden necesitar una transacción de financiación y el pago de la comisión de red.
- La cantidad de la orden no puede superar el saldo disponible en la billetera.
- No permiten editar el precio.
- Permiten que la aplicación esté fuera de línea.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ENVIAR ORDEN</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MÁX.</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Los cambios de red se aplicarán al reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarde su frase de recuperación de 12 palabras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Asegúrese de anotar y guardar su frase de recuperación de 12 palabras. Sin ella no hay forma de recuperar el acceso a su billetera y todos los saldos se perderán de forma irrecuperable y sin remedio.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRMAR SUS PALABRAS</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Seleccione la palabra correcta</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Confirme su copia de seguridad demostrando que tiene las claves disponibles fuera de línea</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>CONFIRMAR</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>No se pudo volver a crear su billetera. Asegúrese de que las palabras coincidan exactamente con su frase de recuperación.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER MIS 12 PALABRAS DE NUEVO</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Tome todas las precauciones para proteger y conservar la frase de recuperación de su billetera. Con ella podrá restaurar su billetera si olvida su PIN o pierde su dispositivo. No la comparta con nadie.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>¿Desea hacer una copia de seguridad de su billetera?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Proteja sus activos guardando la frase de recuperación de 12 palabras con la que puede restaurar su billetera</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>¿Seguro que desea continuar sin hacer antes una copia de seguridad?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta le recomienda encarecidamente hacer una copia de seguridad de su billetera antes de tener saldo en ella; de lo contrario, sus fondos podrían perderse para siempre</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>OMITIR POR AHORA</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>HACER COPIA DE SEGURIDAD</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>Comisión de red:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Importe una transacción o pegue una propuesta de intercambio privada</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Pegue el hash de la transacción</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>Hash o URL no válidos</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTAR ARCHIVO</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Orden enviada</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dos pasos</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Seguimiento del precio</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Error al enviar la orden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Seleccionar moneda</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envíe BTC a esta dirección</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Este peg-in no pagaría a su billetera: su dirección de recepción no es una de las suyas. No envíe BTC para él.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>No se pudo comprobar que este peg-in pague a su billetera. No envíe BTC para él; inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>DPegPopup</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Tasa de conversión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Tasa de comisión seleccionada</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Cambiar tasa de comisión</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Tasa de comisión para el próximo bloque</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Comisión de la red Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Enlace al explorador
(pago de entrada)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Enlace al explorador
(pago de salida)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloquee su billetera</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Ingrese su PIN</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Esto está tardando más de lo habitual. Cierre y vuelva a abrir la app antes de intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Defina su PIN (6-8 dígitos)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Confirme su PIN</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>Activar protección con PIN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>Ocultar PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Mostrar PIN</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propuesta de intercambio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Dirección de la billetera de valores AMP generada correctamente</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Dirección de la billetera estándar generada correctamente</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Dirección de recepción</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Formato de dirección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Dirección AMP copiada</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Dirección Liquid copiada</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>No se pudo añadir el ID de AMP o el usuario lo canceló</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>¿Desea enviar un nuevo ID de AMP para la billetera actual?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Se envió la solicitud. Abra su app Authenticate eID y firme para añadir su ID de AMP.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>El ID de AMP se envió correctamente</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Seleccionar entorno</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Los cambios se aplicarán al reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>CAMBIAR Y SALIR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>Seleccionar entradas</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Billetera:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Dirección/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>Error al cargar las entradas</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Detalles de las entradas</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Entradas de la transacción:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Cantidades totales:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Las comisiones de red se mostrarán en la pantalla de revisión de la transacción.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Estándar</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>Crear transacción</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista de salidas</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Añadir más salidas</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>Confirmar transacción</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Comisión por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamaño de la transacción</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize con descuento</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de salidas</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EXPORTAR TX</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>TRANSMITIR</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>Descontar la comisión de la salida</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Activo de la comisión</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Ver mi frase de recuperación</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Protección con PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Descriptores de solo observación</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSIÓN: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>¿Seguro que desea eliminar la billetera?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Asegúrese de haber hecho una copia de seguridad de su billetera antes de continuar.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Dispositivo Jade</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSIÓN: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>Corvanta es software libre: las licencias siguientes cubren el programa y todos los componentes que contiene.</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n licencia</numerusform>
            <numerusform>%n licencias</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar registro anterior</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>No se pudo guardar el registro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acceso</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores de testnet</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Rango 1-65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Usar TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN desactivado correctamente</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN activado correctamente</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Proteja su billetera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperación</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase de recuperación</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Error de la orden</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Error de cotización de la orden</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Para ejecuciones parciales, coloque una orden limitada al precio de compra/venta o use la orden de mercado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>Abrir la lista</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este activo tiene restricciones por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NO VOLVER A MOSTRAR</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Complete los siguientes pasos en STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Cuestionario de riesgo</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registre su ID de AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>La verificación KYC puede tardar hasta 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Sesiones activas</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Seguir el precio índice</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Nueva versión de la app</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Transacciones sin confirmar</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Órdenes activas</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Hay una nueva versión de la app disponible: {}. ¿Desea descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>Enlace al explorador</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>No hay transacciones</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Error al cargar las transacciones: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmaciones</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Varias salidas</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Enlace al explorador
(datos cegados)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Enlace al explorador
(datos sin cegar)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>No hay transacciones sin confirmar</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>Transacción sin firmar (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EXPORTAR ARCHIVO</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Descriptores de la billetera</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Quien tenga estos descriptores puede ver todo su historial de transacciones y su actividad futura, pero no puede gastar sus fondos. Compártalos solo con billeteras de su confianza.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Segwit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Segwit anidado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Ingrese su frase de recuperación</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 palabras</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 palabras</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Pegar frase de recuperación</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>Palabra #</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>No hay historial de transacciones</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Par de negociación</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dos pasos</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>No hay órdenes activas</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Tras una ejecución parcial, la cantidad de la orden quedó por debajo del mínimo, o no hay UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>No hay suficientes UTXO para cubrir la cantidad solicitada</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>¿Eliminar la orden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Tasa de comisión</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Tasa de comisión personalizada:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nueva comisión: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Mercados de intercambio</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Intercambio instantáneo</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>¿Seguro que desea eliminar la billetera?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>Firma de la transacción rechazada</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Asegúrese de que su Jade esté encendido</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Asegúrese de que su dispositivo Jade esté conectado</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Error al editar la orden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>Liquid local</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>Testnet</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>Testnet local</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>INTENTAR DE NUEVO</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Comisión: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>Logotipo de Corvanta</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Cambiar entorno</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Bienvenido a Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>Corvanta es la forma más sencilla de enviar, recibir e intercambiar en la red Liquid.</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Se detectaron problemas de conexión. Revise su conexión de red y reinicie la app.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>CREAR BILLETERA NUEVA</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTAR BILLETERA</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
</context>
<context>
    <name>GenerateAddressScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Seleccione el tipo de dirección</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Billetera estándar</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Billetera de firma única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Su billetera predeterminada: los activos que contiene están protegidos por una sola clave bajo su control.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Billetera de valores AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Billetera multifirma 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Su billetera de valores, que puede contener activos con transferencia restringida, como BMN o CRVT, cuyas transacciones el emisor debe firmar conjuntamente y aprobar.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GENERAR</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>No se pudo volver a crear su billetera. Asegúrese de que las palabras coincidan exactamente con su frase de recuperación.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Importó correctamente su billetera en este dispositivo</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Saldo bajo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>El intercambio fue aceptado, pero su transacción %1 aún no ha llegado a la billetera. Revise sus transacciones antes de volver a intercambiar.</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Invertir lados</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>Intercambio instantáneo</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation>Corvanta necesita acceso a Bluetooth para conectarse a billeteras de hardware. Corvanta no usa ni guarda datos de ubicación.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>JadeConnecting</name>
    <message>
        <source>JADE %1</source>
        <translation>JADE %1</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Firme para continuar</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Conectando con JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Ingrese el PIN en JADE</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>Corvanta necesita la clave maestra de cegado del Jade</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Para mostrar los saldos y las transacciones de las cuentas Liquid hasta 10 veces más rápido en cada inicio de sesión; además, es necesaria para usar cuentas Liquid de firma única.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Firme la transacción en JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validez</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Encienda el Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Mantenga pulsado el botón verde de la parte inferior del Jade hasta que se inicie</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Siga las instrucciones del Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Seleccione «Initialize» y elija crear una billetera nueva («New wallet»)</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>CONCEDER PERMISOS DE BLUETOOTH</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>El Jade está listo para empezar</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Conecte su dispositivo Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Antes de usar el Jade con Corvanta, cierre Blockstream Green y cualquier otro programa que pueda estar usándolo.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>ACEPTO</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Poder de compra</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Valor total de venta:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Importe total de compra:</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>Precio de venta por unidad</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Precio de compra por unidad</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 d</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 d</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 d</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Validez</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Corvanta</source>
        <translation>Corvanta</translation>
    </message>
</context>
<context>
    <name>MainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
</context>
<context>
    <name>MarketAssetDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Mín. 30 d</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Máx. 30 d</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Var. 30 d</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Vol. 30 d</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Capitalización de mercado (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Libre circulación</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Total emitido</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Información del activo</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>Precio índice:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Último precio:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Orden de mercado</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Orden limitada</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Comisión fija</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>Orden limitada</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Orden de mercado</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registre el ID de AMP en:</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>Stablecoins</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Listados AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Mercado de tokens</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MÁX.</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propuesta de intercambio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Error al enviar la orden</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation>Orden enviada</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dos pasos</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre su ID de AMP en</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>¿Seguro que desea eliminar la billetera?</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Error de la orden</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>¿Desea definir un PIN para proteger su billetera?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Proteja su billetera con un PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Validez: %n segundo</numerusform>
            <numerusform>Validez: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Solicitud de conexión</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Alcance:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>solo lectura (solo observación)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este sitio puede ver los saldos, los activos y el historial de las cuentas que comparta. No puede gastar ni firmar.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Nota de privacidad: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartir el acceso de solo observación (descriptor/xpub y clave maestra de cegado de Liquid) revela a este sitio toda la actividad pasada y futura de las cuentas seleccionadas. Conéctese solo a sitios de su confianza.</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: se requiere firma</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>No hay notificaciones nuevas</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>Cantidad mínima: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>Total mínimo: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>En mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Reemplazada</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Conflicto de transacción</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Transacción no encontrada</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO invalidado</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Orden cancelada por el usuario</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Intercambio realizado; la transacción está confirmada</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>La orden venció</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Intercambio realizado; la transacción está en la mempool</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>El UTXO de la orden fuera de línea fue reemplazado por otra orden fuera de línea</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Error: la transacción de intercambio se transmitió, pero se confirmó otra transacción</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Error del servidor: la transacción de intercambio se transmitió, pero se desconoce su estado actual</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>El UTXO de la orden fuera de línea se gastó en otra transacción</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Libro de órdenes</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Precio índice:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Último precio:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>No hay órdenes de compra activas</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>No hay órdenes de venta activas</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>Operación cancelada: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>Tipo de archivo incorrecto</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Versión de archivo incorrecta</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Error de sintaxis en el archivo JSON</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Error en la estructura del archivo</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Crear transacción</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>¿A quién pagar?</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Seleccionar moneda</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Confirmar transacción</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Comisión por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize con descuento</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de salidas</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation>Cantidad de peg-in en BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Cantidad de peg-out en L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>L-BTC recibidos</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>BTC recibidos</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Tasa de conversión</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Cambiar tasa de comisión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Dirección de peg-in de BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Dirección de entrega de L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Dirección de recepción de L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Dirección de recepción de BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envíe BTC a esta dirección</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Este peg-in no pagaría a su billetera: su dirección de recepción no es una de las suyas. No envíe BTC para él.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>No se pudo comprobar que este peg-in pague a su billetera. No envíe BTC para él; inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Dirección Bitcoin copiada</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Tasa de conversión: {}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>Las cantidades de hasta {} se pagan al instante, tras 2 confirmaciones en la red Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>Las cantidades superiores a {} se liberan tras 102 confirmaciones en la red Bitcoin.</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>El saldo instantáneo de {} es compartido por todos los usuarios y puede ser menor cuando llegue su pago.</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>Envíe BTC a esta dirección para recibir L-BTC en su billetera.</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>Cualquier cantidad superior al mínimo se convierte mediante peg-in una vez confirmada la transacción de Bitcoin.</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>Los peg-ins instantáneos no están disponibles en este momento.</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>Sus L-BTC se liberan tras 102 confirmaciones en la red Bitcoin.</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>Cantidad mínima: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>El código PIN es demasiado corto</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>El código PIN no coincide</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Código PIN incorrecto. Quedan dos intentos.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Código PIN incorrecto. Queda un último intento.
Si el último intento falla, la billetera se eliminará y solo podrá recuperarse con la frase de recuperación.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Falló la autenticación biométrica</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Error al configurar el nuevo código PIN: error de la frase de recuperación</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Error al configurar el nuevo código PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Esto está tardando más de lo habitual. Cierre y vuelva a abrir la app antes de intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>Desactivar protección con PIN</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloquee su billetera</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Ingrese su PIN</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>Proteja su billetera</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Defina su PIN (6-8 dígitos)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Confirme su PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Esto está tardando más de lo habitual. Cierre y vuelva a abrir la app antes de intentarlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>La billetera está protegida</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN añadido correctamente</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>¿Desea definir un PIN para proteger su billetera?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Proteja su billetera con un PIN</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>No se pudo cargar la biblioteca corvanta_client</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>No se pudo iniciar el cliente: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>Cargando la billetera...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Cotización vencida</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>El plazo para firmar el intercambio venció. Vuelva a empezar para obtener cotizaciones nuevas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>Registre su ID de AMP en ROZi con Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>Para registrar el ID de AMP en ROZi, necesitará la app Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>¿No tiene la app Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Empiece aquí</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>No se pudo añadir el ID de AMP. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>El ID de AMP se envió correctamente</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>¿Desea enviar un nuevo ID de AMP para la billetera actual?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>Seleccionar entorno</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>CAMBIAR Y SALIR</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Ver mi frase de recuperación</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Protección con PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Descriptores de solo observación</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSIÓN: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Rango 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Usar TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>Aún no hay monedas</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>¿Seguro que desea eliminar la billetera?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Asegúrese de haber hecho una copia de seguridad de su billetera antes de continuar.</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSIÓN: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar registro anterior</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acceso</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores de testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Rango 1-65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Los cambios de red se aplicarán al reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperación</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase de recuperación</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>Cantidad desconocida</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este activo tiene restricciones por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Abrir la lista</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NO VOLVER A MOSTRAR</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR EN EL NAVEGADOR</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Cree una cuenta en STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Debe completar la verificación KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Envíe su ID de AMP a través del portal de STOKR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Complete los siguientes pasos en STOKR:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>La verificación KYC puede tardar hasta 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Cuestionario de riesgo</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registre su ID de AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificación fiscal</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Invertir lados</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>Sin órdenes de compra</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Sin órdenes de venta</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venta</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: desconocido</translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation>Saldo: {}</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation>Corvanta generará una dirección de peg-in a la que usted enviará los BTC</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>Comisión sugerida</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Su transacción de peg-out solo se transmitirá a la red Bitcoin cuando la comisión de red seleccionada sea suficiente para que los mineros la procesen y la incluyan en un bloque.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Su billetera Corvanta generará automáticamente una dirección de L-BTC en la que recibirá la cantidad del peg-in</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MÁX.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n ENTRADA</numerusform>
            <numerusform>%n ENTRADAS</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>SELECCIONAR ENTRADAS</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Sesiones activas</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Sesiones activas:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar todo</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>No hay sesiones activas</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: se requiere firma</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>¿Desea conectarse a este sitio web?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Comisión de red:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Alcance:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>solo lectura (solo observación)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este sitio puede ver los saldos, los activos y el historial de las cuentas que comparta. No puede gastar ni firmar.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Nota de privacidad: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartir el acceso de solo observación (descriptor/xpub y clave maestra de cegado de Liquid) revela a este sitio toda la actividad pasada y futura de las cuentas seleccionadas. Conéctese solo a sitios de su confianza.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Validez: %n segundo</numerusform>
            <numerusform>Validez: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[local]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Firma automática</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Sesiones activas</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>No hay sesiones activas</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar todo</translation>
    </message>
</context>
<context>
    <name>TopSwapButtons</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Iniciada</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Varias salidas</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Sin confirmar</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>Ver en un explorador externo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>Mis notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Solo visible para usted</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Varias salidas</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>Mis notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Solo visible para usted</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre su ID de AMP en</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarde su frase de recuperación de 12 palabras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Asegúrese de anotar y guardar su frase de recuperación de 12 palabras. Sin ella no hay forma de recuperar el acceso a su billetera y todos los saldos se perderán de forma irrecuperable y sin remedio.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Recuerde guardar siempre una copia en un lugar seguro y fuera de línea.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRMAR SUS PALABRAS</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Seleccione la palabra correcta</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>CONFIRMAR</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Seleccionó palabras incorrectas</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER MIS 12 PALABRAS DE NUEVO</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Guarde sus 12 palabras en un lugar seguro y no se las muestre a nadie</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>¿Desea hacer una copia de seguridad de su billetera?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Proteja sus activos guardando la frase de recuperación de 12 palabras con la que puede restaurar su billetera</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>¿Seguro que desea continuar sin hacer antes una copia de seguridad?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta le recomienda encarecidamente hacer una copia de seguridad de su billetera antes de tener saldo en ella; de lo contrario, sus fondos podrían perderse para siempre</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>HACER COPIA DE SEGURIDAD</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>OMITIR POR AHORA</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>¿Desea activar la autenticación biométrica?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Proteja sus claves activando la autenticación biométrica</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Descriptores</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Quien tenga estos descriptores puede ver todo su historial de transacciones y su actividad futura, pero no puede gastar sus fondos. Compártalos solo con billeteras de su confianza.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Segwit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Segwit anidado</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Su frase de recuperación de 12 palabras es la copia de seguridad de su billetera. Anótela y guárdela en un lugar seguro, preferiblemente fuera de línea.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Su frase de recuperación de 24 palabras es la copia de seguridad de su billetera. Anótela y guárdela en un lugar seguro, preferiblemente fuera de línea.</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>Palabra #{}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Frase de recuperación</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 palabras</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 palabras</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>No se pudo desbloquear su billetera. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloquee su billetera</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Toque para desbloquear</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>DESBLOQUEAR</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Pulse «Atrás» de nuevo para salir</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Tras una ejecución parcial, la cantidad de la orden quedó por debajo del mínimo, o no hay UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>No hay suficientes UTXO para cubrir la cantidad solicitada</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>No hay órdenes activas</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>Faltan los datos del PIN de esta billetera.</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>La billetera guardada ya no se puede abrir.</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>El almacén de claves no entregó la clave de la billetera: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>La frase de recuperación guardada no es válida.</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>No se pudo abrir la billetera</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>¿Restablecer la billetera? Después solo podrá recuperarse con la frase de recuperación.</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>RESTABLECER BILLETERA</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>INTENTAR DE NUEVO</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>¿Mostrarla ahora? Cualquiera que la vea puede llevarse los fondos de la billetera.</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>¿Firmar las solicitudes de este sitio sin preguntar?</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>¿Enviar ahora?</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>¿Eliminar la billetera de este equipo? Después solo podrá recuperarse con la frase de recuperación.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirme</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>CONFIRMAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>Copiar frase de recuperación</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>Otros programas pueden leer el portapapeles. La frase permanecerá allí 60 segundos. ¿Copiarla?</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>No se pudo guardar la billetera en este equipo. Compruebe que el almacén de claves del sistema esté en funcionamiento o proteja la billetera con un PIN.</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>La autenticación biométrica no está disponible en este dispositivo.</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>No se pudo guardar la red elegida.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Salidas en JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>Ruta no válida u operación cancelada por el usuario</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Dirección BIP21 no válida</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>Copiar descriptor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>El descriptor se copiará al portapapeles del sistema y puede permanecer allí, fuera del control de Corvanta, hasta que usted lo borre.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: se requiere firma</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>Pendrel: solicitud de conexión</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>No se pudo confirmar la orden. Revise sus órdenes.</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>Una orden fuera de línea no se puede editar</translation>
    </message>
</context>
<context>
    <name>corvanta::app::Pegs</name>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Dirección incorrecta</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>Ingrese una cantidad correcta</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>Ingrese una dirección {} correcta</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>No se pudo añadir el ID de AMP. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>Esta billetera no tiene el activo solicitado</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>Elija un activo</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Ingrese una dirección</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>Ingrese una cantidad</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Cantidad no válida</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>Ingrese una cantidad mayor que cero</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Salidas en JSON (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>El Jade no confirmó esta dirección</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Dirección BIP21 no válida</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
</TS>
