<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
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
        <translation>Registre seu ID AMP para negociar valores mobiliários</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Se pular esta etapa, você poderá fazer isso mais tarde tocando no ícone “ID AMP” na versão para computador</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>VERIFICANDO...</translation>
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
        <translation>Valores mobiliários listados</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Informações do ativo</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Domínio do emissor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Quantidade em circulação</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID do ativo</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Endereço da carteira de valores mobiliários AMP gerado com sucesso</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Endereço da carteira padrão gerado com sucesso</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Endereço de recebimento</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Formato do endereço</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Endereço AMP copiado</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Endereço Liquid copiado</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>Dados não cegados</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Dados cegados</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Erro na cotação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>Erro ao carregar os endereços</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Carteira</translation>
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
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Vários</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Padrão</translation>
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
        <translation>Mostrar todos</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Ocultar vazios</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>Detalhes do endereço</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Endereço não cegado:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID do ativo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>Ativo no explorador</translation>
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
        <translation>Não cegado</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Nº de Tx:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Escaneie o código QR com o app Auth eID para entrar</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Abra o app Auth eID no seu celular.
2. Toque no símbolo QR no app Auth eID.
3. Aponte a câmera para o código QR deste quadro.</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Não tem o app Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Comece aqui</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR NO NAVEGADOR</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registre seu ID AMP para negociar valores mobiliários</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Se pular esta etapa, você poderá fazer isso mais tarde tocando no ícone “ID AMP” na versão para computador</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Domínio do emissor</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Quantidade em circulação</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Ver no explorador</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>abrir no explorador</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID do ativo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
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
        <translation>Voltar</translation>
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
        <translation>Livre circulação</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Total emitido</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Valor de mercado (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Editar ordem</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Preço de venda por unidade</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Preço de compra por unidade</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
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
        <translation>Venda</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>Permitir programa local?</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>Um programa deste computador pede para usar a carteira: ele poderá pedir endereços de recebimento e preparar pagamentos para você revisar.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programa: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>Impressão digital da chave (SHA-256, RSA de %1 bits):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>Permita somente se foi você quem iniciou este programa e ele mostrar a mesma impressão digital.</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>NEGAR</translation>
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
        <translation>Transações carregadas: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Erro ao carregar as transações: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Carregando transações...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Indicador de carregamento das transações</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>Exportação da transação</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transação exportada com sucesso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Bem-vindo ao Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>Suas chaves, suas moedas, suas negociações</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Foram detectados problemas de conexão. Verifique sua conexão de rede e reinicie o app.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>CRIAR NOVA CARTEIRA</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTAR CARTEIRA</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Selecione o tipo de endereço</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Carteira padrão</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Carteira de assinatura única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Sua carteira padrão: os ativos dela são protegidos por uma única chave sob o seu controle.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Carteira de valores AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Carteira multiassinatura 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Sua carteira de valores mobiliários, que pode conter ativos com transferência restrita, como BMN ou CRVT, cujas transações o emissor precisa coassinar e aprovar.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GERAR</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Não foi possível recriar sua carteira. Verifique se as palavras correspondem exatamente à sua frase de recuperação.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Guia de início rápido</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Adquirir Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Assine para continuar</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Criar a saída da troca</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Assinar a transação de troca</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Assinar a transação de troca offline</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Permita a exportação da chave mestra de cegamento</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Assine a transação</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Digite o PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validade</translation>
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
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>ACEITO</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Revisar ordem limitada</translation>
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
        <translation>Produto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Preço de venda por unidade</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Preço de compra por unidade</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Valor total de venda:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Valor total de compra:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Tipo de assinatura</translation>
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
        <translation>Ordens online (recomendadas):
- Não ficam vinculadas a UTXOs específicos (gastar UTXOs não cancela as ordens online).
- Podem ser executadas parcialmente, o que as torna mais flexíveis.
- A quantidade da ordem pode ser maior que o saldo disponível na carteira.
- Permitem editar o preço.
- Exigem que o aplicativo esteja aberto e o computador ligado.

Ordens offline:
- Ficam vinculadas a UTXOs específicos (gastar UTXOs pode cancelar uma ou mais ordens).
- Exigem um UTXO com a quantidade exata e, por isso, podem exigir uma transação de financiamento e o pagamento da taxa de rede.
- A quantidade da ordem não pode ser maior que o saldo disponível na carteira.
- Não permitem editar o preço.
- Permitem que o aplicativo fique offline.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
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
        <translation>ENVIAR ORDEM</translation>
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
        <translation>As alterações de rede entrarão em vigor ao reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarde sua frase de recuperação de 12 palavras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Anote e guarde sua frase de recuperação de 12 palavras. Sem ela, não há como recuperar o acesso à sua carteira, e todos os saldos serão perdidos de forma irreversível e sem recurso.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRMAR SUAS PALAVRAS</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Selecione a palavra correta</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Confirme seu backup provando que você tem as chaves disponíveis offline</translation>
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
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Não foi possível recriar sua carteira. Verifique se as palavras correspondem exatamente à sua frase de recuperação.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER MINHAS 12 PALAVRAS DE NOVO</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Tome todo o cuidado para proteger e conservar a frase de recuperação da sua carteira. Com ela, você poderá restaurar sua carteira se esquecer o PIN ou perder o dispositivo. Não a compartilhe com ninguém.</translation>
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
        <translation>Deseja fazer backup da sua carteira?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Proteja seus ativos guardando a frase de recuperação de 12 palavras, com a qual é possível restaurar sua carteira</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Tem certeza de que deseja continuar sem fazer backup antes?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>O Corvanta recomenda enfaticamente que você faça backup da sua carteira antes de ter qualquer saldo nela; caso contrário, seus fundos podem ser perdidos para sempre</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>PULAR POR ENQUANTO</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>FAZER BACKUP DA CARTEIRA</translation>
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
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>Taxa de rede:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>Destinatários:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Importe uma transação ou cole uma proposta de troca privada</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Cole o hash da transação</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>Hash ou URL inválido</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTAR ARQUIVO</translation>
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
        <translation>Ordem enviada</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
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
        <translation>Venda</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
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
        <translation>Duas etapas</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Acompanhamento de preço</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Erro ao enviar a ordem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Selecionar moeda</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envie BTC para este endereço</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Este peg-in não pagaria sua carteira: o endereço de recebimento dele não é um dos seus. Não envie BTC para ele.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Não foi possível verificar se este peg-in paga sua carteira. Não envie BTC para ele; tente novamente mais tarde.</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Taxa de conversão</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Nível da taxa selecionado</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Alterar nível da taxa</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Nível da taxa para o próximo bloco</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Taxa da rede Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Link para o explorador
(pagamento de entrada)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Link para o explorador
(pagamento de saída)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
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
        <translation>Desbloqueie sua carteira</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Digite seu PIN</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Isso está demorando mais que o normal. Feche e abra o app novamente antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Defina seu PIN (6 a 8 dígitos)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Confirme seu PIN</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>Ativar proteção por PIN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Proposta de troca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Endereço da carteira de valores mobiliários AMP gerado com sucesso</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Endereço da carteira padrão gerado com sucesso</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Endereço de recebimento</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Formato do endereço</translation>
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
        <translation>Endereço AMP copiado</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Endereço Liquid copiado</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Não foi possível adicionar o ID AMP, ou o usuário cancelou</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Deseja enviar um novo ID AMP para a carteira atual?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>A solicitação foi enviada. Abra o app Authenticate eID e assine para adicionar seu ID AMP.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID AMP enviado com sucesso</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Selecionar ambiente</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>As alterações entrarão em vigor depois que o aplicativo for reiniciado.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>TROCAR E SAIR</translation>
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
        <translation>Selecionar entradas</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Carteira:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Endereço/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>Erro ao carregar as entradas</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Detalhes das entradas</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Entradas da transação:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Quantidades totais:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>As taxas de rede aparecerão na tela de revisão da transação.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>Criar transação</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista de saídas</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Adicionar mais saídas</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>Confirmar transação</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Taxa por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamanho da transação</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize com desconto</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de saídas</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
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
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>Descontar a taxa da saída</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Ativo da taxa</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Ver minha frase de recuperação</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Proteção por PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Descritores somente visualização</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSÃO: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Tem certeza de que deseja excluir a carteira?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Antes de continuar, verifique se você fez backup da sua carteira.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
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
        <translation>VERSÃO: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>O Corvanta é software livre: as licenças abaixo abrangem o programa e todos os componentes que ele contém.</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n licença</numerusform>
            <numerusform>%n licenças</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar log</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar log anterior</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Não foi possível salvar o log.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acesso</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores da testnet</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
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
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN desativado com sucesso</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN ativado com sucesso</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Proteja sua carteira</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperação</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase de recuperação</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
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
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Erro na ordem</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Erro na cotação da ordem</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Para execuções parciais, crie uma ordem limitada no preço de compra/venda ou use a ordem a mercado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>Abrir a lista</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este ativo tem restrições por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NÃO MOSTRAR MAIS</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Conclua as seguintes etapas na STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Questionário de risco</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registre seu ID AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificação fiscal</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>A verificação KYC pode levar até 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Sessões ativas</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Acompanhar o preço do índice</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Nova versão do app</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Transações não confirmadas</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Ordens ativas</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Nova versão do app disponível: {}. Deseja baixá-la agora?</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>Link para o explorador</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>Nenhuma transação</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Erro ao carregar as transações: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmações</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Várias saídas</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Link para o explorador
(dados cegados)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Link para o explorador
(dados não cegados)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Nenhuma transação não confirmada</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>Transação não assinada (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EXPORTAR ARQUIVO</translation>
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
        <translation>Descritores da carteira</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Quem tiver estes descritores poderá ver todo o seu histórico de transações e sua atividade futura, mas não poderá gastar seus fundos. Compartilhe-os somente com carteiras de sua confiança.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Segwit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Segwit aninhado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Digite sua frase de recuperação</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 palavras</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 palavras</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Colar frase de recuperação</translation>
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
        <translation>Palavra #</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>Nenhum histórico de transações</translation>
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
        <translation>Par de negociação</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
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
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Duas etapas</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Nenhuma ordem ativa</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Após uma execução parcial, a quantidade da ordem ficou abaixo do mínimo, ou não há UTXOs</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Não há UTXOs suficientes para cobrir a quantidade solicitada</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venda</translation>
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
        <translation>Excluir a ordem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Nível da taxa</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Nível da taxa personalizado:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nova taxa: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Mercados de troca</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Troca instantânea</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Tem certeza de que deseja excluir a carteira?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>Assinatura da transação recusada</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Verifique se o seu Jade está ligado</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Verifique se o seu dispositivo Jade está conectado</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Erro ao editar a ordem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>TENTAR NOVAMENTE</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Nível da taxa: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>Logotipo do Corvanta</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Trocar de ambiente</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Bem-vindo ao Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>O Corvanta é o jeito mais fácil de enviar, receber e trocar na rede Liquid.</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Foram detectados problemas de conexão. Verifique sua conexão de rede e reinicie o app.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>CRIAR NOVA CARTEIRA</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTAR CARTEIRA</translation>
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
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Selecione o tipo de endereço</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Carteira padrão</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Carteira de assinatura única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Sua carteira padrão: os ativos dela são protegidos por uma única chave sob o seu controle.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Carteira de valores AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Carteira multiassinatura 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Sua carteira de valores mobiliários, que pode conter ativos com transferência restrita, como BMN ou CRVT, cujas transações o emissor precisa coassinar e aprovar.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GERAR</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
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
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Não foi possível recriar sua carteira. Verifique se as palavras correspondem exatamente à sua frase de recuperação.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Sua carteira foi importada com sucesso para este dispositivo</translation>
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
        <translation>Saldo baixo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>A troca foi aceita, mas a transação %1 ainda não chegou à carteira. Confira suas transações antes de trocar de novo.</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Inverter lados</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>Troca instantânea</translation>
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
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessário</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation>O Corvanta precisa de acesso ao Bluetooth para se conectar a carteiras de hardware. O Corvanta não usa nem guarda dados de localização.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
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
        <translation>Detalhes</translation>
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
        <translation>Assine para continuar</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Conectando ao JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Digite o PIN no JADE</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>O Corvanta precisa da chave mestra de cegamento do Jade</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Para mostrar saldos e transações das contas Liquid até 10 vezes mais rápido a cada login; além disso, ela é necessária para usar contas Liquid de assinatura única.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Assine a transação no JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validade</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>Entrando...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>Etapa 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Ligue o Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Mantenha pressionado o botão verde na parte de baixo do Jade até ele iniciar</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>Etapa 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Siga as instruções no Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Selecione “Initialize” e escolha criar uma nova carteira (“New wallet”)</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>CONCEDER PERMISSÕES DE BLUETOOTH</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>O Jade está pronto para começar</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Conecte seu dispositivo Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Antes de usar o Jade com o Corvanta, feche o Blockstream Green e qualquer outro programa que possa estar usando o dispositivo.</translation>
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
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>ACEITO</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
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
        <translation>Valor total de venda:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Valor total de compra:</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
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
        <translation>Preço de venda por unidade</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Preço de compra por unidade</translation>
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
        <translation>Validade</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Troca</translation>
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
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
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
        <translation>Valor de mercado (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Livre circulação</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Total emitido</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Informações do ativo</translation>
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
        <translation>Preço do índice:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Último preço:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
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
        <translation>Ordem a mercado</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Ordem limitada</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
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
        <translation>Venda</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Taxa fixa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Validade</translation>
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
        <translation>Preço</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>Ordem limitada</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Ordem a mercado</translation>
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
        <translation>Ordens</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registre o ID AMP em:</translation>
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
        <translation>Listagens AMP</translation>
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
        <translation>Proposta de troca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Erro ao enviar a ordem</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation>Ordem enviada</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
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
        <translation>Venda</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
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
        <translation>Duas etapas</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre seu ID AMP em</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Tem certeza de que deseja excluir a carteira?</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Erro na ordem</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Deseja definir um PIN para proteger sua carteira?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Proteja sua carteira com um PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Validade: %n segundo</numerusform>
            <numerusform>Validade: %n segundos</numerusform>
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
        <translation>Solicitação de conexão</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Escopo:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>somente leitura (visualização)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este site pode ver saldos, ativos e histórico das contas que você compartilhar. Ele não pode gastar nem assinar.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Aviso de privacidade: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartilhar o acesso somente visualização (descritor/xpub e chave mestra de cegamento Liquid) revela a este site toda a atividade passada e futura das contas selecionadas. Conecte-se somente a sites de sua confiança.</translation>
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
        <translation>Pendrel: assinatura necessária</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Nenhuma notificação nova</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>Quantidade mínima: {}</translation>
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
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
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
        <translation>Expirada</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>Na mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Substituída</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Conflito de transação</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Transação não encontrada</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO invalidado</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Ordem cancelada pelo usuário</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Troca concluída; a transação está confirmada</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>A ordem expirou</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Troca concluída; a transação está na mempool</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>O UTXO da ordem offline foi substituído por outra ordem offline</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Erro: a transação de troca foi transmitida, mas outra transação foi confirmada</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Erro do servidor: a transação de troca foi transmitida, mas o estado atual dela é desconhecido</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>O UTXO da ordem offline foi gasto por outra transação</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venda</translation>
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
        <translation>Livro de ofertas</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Preço do índice:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Último preço:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Nenhuma ordem de compra ativa</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Nenhuma ordem de venda ativa</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>Operação cancelada: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>Tipo de arquivo incorreto</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Versão de arquivo incorreta</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Erro de sintaxe no arquivo JSON</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Erro na estrutura do arquivo</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Criar transação</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatário</translation>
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
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>Para quem pagar</translation>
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
        <translation>Selecionar moeda</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Confirmar transação</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Taxa por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize com desconto</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de saídas</translation>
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
        <translation>Quantidade do peg-in em BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Quantidade do peg-out em L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>L-BTC recebidos</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>BTC recebidos</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Taxa de conversão</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Alterar nível da taxa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Endereço de peg-in de BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Endereço de entrega de L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Endereço de recebimento de L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Endereço de recebimento de BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envie BTC a este endereço</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Este peg-in não pagaria sua carteira: o endereço de recebimento dele não é um dos seus. Não envie BTC para ele.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Não foi possível verificar se este peg-in paga sua carteira. Não envie BTC para ele; tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Endereço Bitcoin copiado</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Taxa de conversão: {}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>Quantidades de até {} são pagas na hora, após 2 confirmações na rede Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>Quantidades acima de {} são liberadas após 102 confirmações na rede Bitcoin.</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>O saldo instantâneo de {} é compartilhado por todos os usuários e pode estar menor quando seu pagamento chegar.</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>Envie BTC para este endereço para receber L-BTC na sua carteira.</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>Qualquer quantidade acima do mínimo passa pelo peg-in assim que a transação Bitcoin for confirmada.</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>Os peg-ins instantâneos não estão disponíveis no momento.</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>Seus L-BTC são liberados após 102 confirmações na rede Bitcoin.</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>Quantidade mínima: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>O código PIN é curto demais</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>O código PIN não confere</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Código PIN incorreto. Restam duas tentativas.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Código PIN incorreto. Resta uma última tentativa.
Se ela falhar, a carteira será excluída e só poderá ser recuperada com a frase de recuperação.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Falha na autenticação biométrica</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Erro ao configurar o novo código PIN: erro na frase de recuperação</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Erro ao configurar o novo código PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Isso está demorando mais que o normal. Feche e abra o app novamente antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>Desativar proteção por PIN</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloqueie sua carteira</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Digite seu PIN</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>Proteja sua carteira</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Defina seu PIN (6 a 8 dígitos)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Confirme seu PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Isso está demorando mais que o normal. Feche e abra o app novamente antes de tentar de novo.</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>A carteira está protegida</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN adicionado com sucesso</translation>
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
        <translation>Deseja definir um PIN para proteger sua carteira?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Proteja sua carteira com um PIN</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>Não foi possível carregar a biblioteca corvanta_client</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>Não foi possível iniciar o cliente: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>Carregando a carteira...</translation>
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
        <translation>Cotação expirada</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>O prazo para assinar a troca expirou. Recomece para obter novas cotações.</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>Registre seu ID AMP na ROZi com o Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>Para registrar o ID AMP na ROZi, você precisará do app Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Não tem o app Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Comece aqui</translation>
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
        <translation>Não foi possível adicionar o ID AMP. Tente novamente.</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID AMP enviado com sucesso</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Deseja enviar um novo ID AMP para a carteira atual?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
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
        <translation>Selecionar ambiente</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>TROCAR E SAIR</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Ver minha frase de recuperação</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Proteção por PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Descritores somente visualização</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSÃO: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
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
        <translation>Moeda</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>Ainda não há moedas</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Tem certeza de que deseja excluir a carteira?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Antes de continuar, verifique se você fez backup da sua carteira.</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSÃO: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar log</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar log anterior</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acesso</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores da testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>As alterações de rede entrarão em vigor ao reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperação</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase de recuperação</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>Quantidade desconhecida</translation>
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
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este ativo tem restrições por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Abrir a lista</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NÃO MOSTRAR MAIS</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR NO NAVEGADOR</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Crie uma conta na STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>É preciso concluir a verificação KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Envie seu ID AMP pelo portal da STOKR</translation>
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
        <translation>Conclua as seguintes etapas na STOKR:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>A verificação KYC pode levar até 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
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
        <translation>Questionário de risco</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registre seu ID AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificação fiscal</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Inverter lados</translation>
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
        <translation>Sem ordens de compra</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Sem ordens de venda</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venda</translation>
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
        <translation>Receber</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: desconhecido</translation>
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
        <translation>O Corvanta vai gerar um endereço de peg-in para o qual você enviará os BTC</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>Sugestões de taxa</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Sua transação de peg-out só será transmitida à rede Bitcoin quando a taxa de rede selecionada for suficiente para que os mineradores a processem e a incluam em um bloco.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Sua carteira Corvanta vai gerar automaticamente um endereço de L-BTC para receber a quantidade do peg-in</translation>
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
        <translation>Fechar</translation>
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
        <translation>SELECIONAR ENTRADAS</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Sessões ativas</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Sessões ativas:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar tudo</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Nenhuma sessão ativa</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: assinatura necessária</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Deseja se conectar a este site?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Taxa de rede:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Escopo:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>somente leitura (visualização)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este site pode ver saldos, ativos e histórico das contas que você compartilhar. Ele não pode gastar nem assinar.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Aviso de privacidade: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartilhar o acesso somente visualização (descritor/xpub e chave mestra de cegamento Liquid) revela a este site toda a atividade passada e futura das contas selecionadas. Conecte-se somente a sites de sua confiança.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Validade: %n segundo</numerusform>
            <numerusform>Validade: %n segundos</numerusform>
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
        <translation>Assinatura automática</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Sessões ativas</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Nenhuma sessão ativa</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar tudo</translation>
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
        <translation>Receber</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Troca</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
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
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Iniciada</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Várias saídas</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>A confirmar</translation>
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
        <translation>Transações</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>Ver em um explorador externo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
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
        <translation>Minhas notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Visível somente para você</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Várias saídas</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>Minhas notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Visível somente para você</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre seu ID AMP em</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarde sua frase de recuperação de 12 palavras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Anote e guarde sua frase de recuperação de 12 palavras. Sem ela, não há como recuperar o acesso à sua carteira, e todos os saldos serão perdidos de forma irreversível e sem recurso.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Lembre-se de sempre guardar uma cópia em local seguro e offline.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRMAR SUAS PALAVRAS</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Selecione a palavra correta</translation>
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
        <translation>Ops!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Você selecionou as palavras erradas</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER MINHAS 12 PALAVRAS DE NOVO</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Guarde suas 12 palavras em um local seguro e não as mostre a ninguém</translation>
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
        <translation>Deseja fazer backup da sua carteira?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Proteja seus ativos guardando a frase de recuperação de 12 palavras, com a qual é possível restaurar sua carteira</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Tem certeza de que deseja continuar sem fazer backup antes?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>O Corvanta recomenda enfaticamente que você faça backup da sua carteira antes de ter qualquer saldo nela; caso contrário, seus fundos podem ser perdidos para sempre</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>FAZER BACKUP DA CARTEIRA</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>PULAR POR ENQUANTO</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Deseja ativar a autenticação biométrica?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Proteja suas chaves ativando a autenticação biométrica</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Descritores da carteira</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Quem tiver estes descritores poderá ver todo o seu histórico de transações e sua atividade futura, mas não poderá gastar seus fundos. Compartilhe-os somente com carteiras de sua confiança.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Segwit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Segwit aninhado</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Exportar</translation>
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
        <translation>Sua frase de recuperação de 12 palavras é o backup da sua carteira. Anote-a e guarde-a em um local seguro, de preferência offline.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Sua frase de recuperação de 24 palavras é o backup da sua carteira. Anote-a e guarde-a em um local seguro, de preferência offline.</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>Palavra #{}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Frase de recuperação</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 palavras</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 palavras</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Não foi possível desbloquear sua carteira. Tente novamente.</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloqueie sua carteira</translation>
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
        <translation>Toque em “Voltar” de novo para sair</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Após uma execução parcial, a quantidade da ordem ficou abaixo do mínimo, ou não há UTXOs</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Não há UTXOs suficientes para cobrir a quantidade solicitada</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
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
        <translation>Venda</translation>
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
        <translation>Nenhuma ordem ativa</translation>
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
        <translation>Os dados do PIN desta carteira estão faltando.</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>A carteira salva não pode mais ser aberta.</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>O armazenamento de chaves não forneceu a chave da carteira: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>A frase de recuperação salva não é válida.</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>Não foi possível abrir a carteira</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>Redefinir a carteira? Depois disso, ela só poderá ser recuperada com a frase de recuperação.</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>REDEFINIR CARTEIRA</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>Mostrar agora? Qualquer pessoa que a vir poderá levar os fundos da carteira.</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>Assinar as solicitações deste site sem perguntar?</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>Enviar agora?</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>Excluir a carteira deste computador? Depois disso, ela só poderá ser recuperada com a frase de recuperação.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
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
        <translation>Copiar frase de recuperação</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>Outros programas podem ler a área de transferência. A frase fica lá por 60 segundos. Copiar?</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>Não foi possível salvar a carteira neste computador. Verifique se o armazenamento de chaves do sistema está em execução ou proteja a carteira com um PIN.</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>A autenticação biométrica não está disponível neste dispositivo.</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>Não foi possível salvar a rede escolhida.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Saídas em JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>Caminho inválido ou operação cancelada pelo usuário</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Endereço BIP21 inválido</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>Copiar descritor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>O descritor será copiado para a área de transferência do sistema e poderá ficar lá, fora do controle do Corvanta, até você limpá-la.</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: assinatura necessária</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>Pendrel: solicitação de conexão</translation>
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
        <translation>Não foi possível confirmar a ordem. Confira suas ordens.</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>Uma ordem offline não pode ser editada</translation>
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
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Endereço incorreto</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>Insira uma quantidade válida</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>Insira um endereço {} válido</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Não foi possível adicionar o ID AMP. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>Esta carteira não tem o ativo solicitado</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>Escolha um ativo</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Insira um endereço</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>Insira uma quantidade</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Quantidade inválida</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>Insira uma quantidade maior que zero</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Saídas em JSON (*.json)</translation>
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
        <translation>O Jade não confirmou este endereço</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Endereço BIP21 inválido</translation>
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
